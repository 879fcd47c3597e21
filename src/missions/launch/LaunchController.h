#pragma once

#include "engine/scene/Template.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animator;
class AnimatorController;
class Camera;
} // namespace Engine

class CameraShake;
class Rocket;
class RocketGroundFX;
class RocketManager;

/// Stages a launch on the hangar's camera rig: rolls the rocket out to the pad, frames it, lights the engines and rides
/// up with it. The rig is a child of the rocket meanwhile, so Reset() must come before the rocket is destroyed.
class LaunchController final : public Engine::Component {
public:
    static constexpr float ReferenceDistanceFromRocket = -1.215f;
    static constexpr float ShakeDuration = 7;
    static constexpr float ShakeAmount = 10;

    Engine::Event<> OnPlatformReached;
    Engine::Event<> OnReadyToLaunch;

    /// Starts the launch of a rocket that stands on this transport.
    void EnableFollow(RocketManager& newRocket, Engine::SceneObject& newPlatform);
    /// Calms the ride and sends the rocket on its way.
    void EndMinigame();
    /// Undoes whatever a launch did to the camera.
    void Reset();
    /// The rig rides on the rocket, from the roll-out to the reset.
    bool HoldsCamera() const { return Object().Parent() != originalCameraParent; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Routine FollowRoutine();
    void PrepareLaunch();
    Engine::Routine MoveCameraToLaunchPad();
    Engine::Routine CenterCameraOnRocket(Engine::Ref<Rocket> target);
    void ShakeCamera(float duration, float amount);
    void ResetCamera();

    Engine::Prototype<RocketGroundFX> groundFXTemplate;
    Engine::Prototype<> launchSpectatorsTemplate;
    Engine::Prototype<> backgroundStarsTemplate;
    Engine::Prototype<> backgroundParticlesTemplate;
    const Engine::AnimatorController* animatorController = nullptr;
    Engine::Vec3 cameraLaunchPos{0};
    float timeToTransition = 1;
    float platformXLaunchPos = 0;
    float finalFov = 0;
    float cameraDistanceFromRocket = ReferenceDistanceFromRocket;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::SceneObject> originalCameraParent;
    Engine::Vec3 originalPosition{0};
    Engine::Quat originalRotation{1, 0, 0, 0};
    float originalFOV = 0;

    Engine::Ref<RocketManager> rocket;
    Engine::Ref<Engine::SceneObject> platform;
    Engine::Ref<CameraShake> cameraShake;
    Engine::Ref<Engine::Animator> rocketAnimator;
    std::vector<Engine::Ref<Engine::SceneObject>> effects;
    UniqueCoroutine moveCoroutine{*this};
};
