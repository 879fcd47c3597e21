#pragma once

#include "engine/scene/Component.h"

/// Shakes the camera on its object, less and less. The last tilt stays until somebody resets the camera.
class CameraShake final : public Engine::Component {
public:
    void ShakeCamera(float shakeDuration, float shakeAmount);
    void StopShake() { shake.Stop(); }

private:
    void OnRemove() override { StopShake(); }

    Engine::RoutineHandle shake;
};

/// The same shake for any object.
namespace SceneObjectShake {
Engine::RoutineHandle Shake(Engine::Component& host, float shakeAmount, float shakeDuration);
}
