/*
 * Tilts an object at random on each frame until its time is up. ShakeCamera stops its earlier
 * shake first, so that two of its routines don't set the same rotation in turn.
 */
#include "ui/cameras/CameraShake.h"

#include "engine/core/Random.h"

ENGINE_REGISTER(CameraShake);

namespace {

Engine::Routine ShakeRoutine(Engine::Ref<Engine::SceneObject> object, float shakeAmount, float shakeDuration) {
    float amplitude = shakeAmount;
    float remaining = 1;
    do {
        const Engine::Vec3 tilt = Engine::Random::InsideUnitSphere() * amplitude;
        const float shakePercentage = shakeDuration * remaining;
        amplitude = shakeAmount * shakePercentage / 100;
        // Falls from 1 to 0 over the duration. A duration of zero uses it up at once, which leaves
        // a single tilt and avoids the division.
        remaining -= shakeDuration > 0 ? Engine::Time::Delta() / shakeDuration : 1;
        object->SetLocalEuler({tilt.x, tilt.y, 0});
        co_await Engine::NextFrame();
    } while (remaining > 0);
}

} // namespace

Engine::RoutineHandle SceneObjectShake::Shake(Engine::Component& host, float shakeAmount, float shakeDuration) {
    return host.StartRoutine(ShakeRoutine(host.Object(), shakeAmount, shakeDuration));
}

void CameraShake::ShakeCamera(float shakeDuration, float shakeAmount) {
    StopShake();
    shake = SceneObjectShake::Shake(*this, shakeAmount, shakeDuration);
}
