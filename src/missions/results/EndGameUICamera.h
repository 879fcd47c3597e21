#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// The camera of the results screen. It stands where the player was looking from, and draws over that view.
class EndGameUICamera final : public Engine::Component {
public:
    /// Takes the place and the field of view of the map's camera when that is up, and else of the hangar's.
    void Setup();

    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    bool EndGameCameraEnabled() const;
    /// Switched off, the camera draws nothing.
    void SetEndGameCameraEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnDeactivate() override { SetEndGameCameraEnabled(false); }

    Engine::Ref<Engine::Camera> camera;
    Engine::LayerMask cameraInitialCullingMask;
};
