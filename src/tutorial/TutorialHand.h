#pragma once

#include "engine/scene/Component.h"

/// The hand that points at what to tap: a widget on any canvas, or a collider in the world. It follows its target,
/// turns so that it stays on the screen, and keeps out of sight while the target is hidden or covered.
class TutorialHand final : public Engine::Component {
public:
    void PointAt(Engine::SceneObject& newTarget) { target = newTarget; }
    void PointAt(const Engine::Component& newTarget) { PointAt(newTarget.Object()); }
    void Hide() { target = nullptr; }

    /// Null while it points at nothing.
    Engine::Ref<Engine::SceneObject> Target() const { return target; }
    bool IsShown() const { return pointer->IsActiveInHierarchy(); }

private:
    void Describe(Engine::Fields& fields) override { fields("pointer", pointer); }
    void LateTick() override;

    /// Its origin is the fingertip, and it points up.
    Engine::Ref<Engine::SceneObject> pointer;

    Engine::Ref<Engine::SceneObject> target;
};
