#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

/// Keeps one element over another, wherever on the overlay canvases that one is.
class UIAnchor final : public Engine::Component {
public:
    /// In design pixels.
    Engine::Vec2 Offset() const { return offset; }
    void SetOffset(Engine::Vec2 newOffset) { offset = newOffset; }

    /// Setting a target places the element at once; setting none disables the anchor.
    Engine::Ref<Engine::RectTransform> TargetRectTransform() const { return target; }
    void SetTargetRectTransform(Engine::Ref<Engine::RectTransform> newTarget);
    Engine::Ref<Engine::SceneObject> TargetTransform() const;
    void SetTargetTransform(Engine::SceneObject& newTarget);

private:
    void Describe(Engine::Fields& fields) override;
    void LateTick() override { Place(); }
    void Place();

    Engine::Ref<Engine::RectTransform> target;
    Engine::Vec2 offset{0};
};
