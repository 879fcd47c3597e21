#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

/// The hand that points at what to tap: a widget on any canvas, or a collider in the world. It follows its target,
/// turns so that it stays on the screen, and keeps out of sight while the target is hidden or covered.
class TutorialHand final : public Engine::Component {
public:
    void PointAt(const Engine::Component& newTarget);
    /// Also keeps every touch from the rest of the screen, but only while the hand shows: whatever covers the target
    /// can always be closed.
    void InsistOn(const Engine::Component& newTarget);
    void Hide() { target = nullptr; }

    /// Null while it points at nothing.
    Engine::Ref<Engine::SceneObject> Target() const { return target; }
    bool IsShown() const { return pointer->IsActiveInHierarchy(); }

private:
    void Describe(Engine::Fields& fields) override;
    void LateTick() override;

    /// Its origin is the fingertip, and it points up.
    Engine::Ref<Engine::SceneObject> pointer;
    /// The hole in the wall that stops touches.
    Engine::Ref<Engine::RectTransform> blocker;

    Engine::Ref<Engine::SceneObject> target;
    bool insists = false;
};
