#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

/// Sizes its rectangle to what the hangar's camera shows between two points, every frame.
class AdaptableContentFitter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> upperRightPivot;
    Engine::Ref<Engine::SceneObject> lowerLeftPivot;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;

    /// That of the hangar on screen when it was made.
    Engine::Ref<Engine::Camera> mainCamera;
};

/// Moves its object, and the camera below it, up and down in step with a scrolled content, but never under the ground.
class AdaptableContentRatioMover final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    void SetCamera(Engine::Ref<Engine::Camera> newCamera) { camera = newCamera; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;

    float groundOffset = 0;
    Engine::Ref<Engine::RectTransform> adjustableContent;
    Engine::Ref<Engine::SceneObject> upperRightPivot;
    Engine::Ref<Engine::SceneObject> lowerLeftPivot;

    Engine::Ref<Engine::Camera> camera;
    Engine::Vec3 initialPosition{0};
};
