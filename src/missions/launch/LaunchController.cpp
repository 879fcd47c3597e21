/*
 * Plays a rocket launch as one coroutine that spans many frames. Starting a launch stores the
 * rocket and its transport, takes the camera from the player's drag and hands over to the routine,
 * which rolls the transport to the pad, backs the camera off to suit the rocket's height, then
 * lights the engines and triggers the launch clip. Events mark the arrival at the pad and the
 * moment before ignition. The pose stored at creation is what a reset returns to, and everything
 * made for a launch is kept in members so that the reset can remove it.
 */
#include "missions/launch/LaunchController.h"

#include "app/GameSession.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/Mathfx.h"
#include "missions/rockets/Rocket.h"
#include "missions/rockets/RocketGroundFX.h"
#include "missions/rockets/RocketManager.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/CameraDrag.h"
#include "ui/cameras/CameraShake.h"
#include "ui/hud/OpenSettingsButton.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(LaunchController);

namespace {

constexpr std::string_view RocketAnimatorLaunchString = "StartLaunch";
constexpr std::string_view RocketAnimatorEndMinigameString = "EndMinigame";
constexpr const char* AnimatorRocketGroupName = "Rocket";
/// How far the fog recedes on the way to the pad, before it is switched off.
constexpr float FogRetreat = 200;

float Smooth(float t) {
    return Mathfx::Hermite(0.0f, 1.0f, t);
}

} // namespace

void LaunchController::Describe(Engine::Fields& fields) {
    fields("groundFXTemplate", groundFXTemplate);
    fields("launchSpectatorsTemplate", launchSpectatorsTemplate);
    fields("backgroundStarsTemplate", backgroundStarsTemplate);
    fields("backgroundParticlesTemplate", backgroundParticlesTemplate);
    fields("animatorController", animatorController);
    fields("cameraLaunchPos", cameraLaunchPos);
    fields("timeToTransition", timeToTransition);
    fields("platformXLaunchPos", platformXLaunchPos);
    fields("finalFov", finalFov);
    fields.Optional("cameraDistanceFromRocket", cameraDistanceFromRocket);
}

// Stores the resting pose once, so a reset returns the rig here and not to where the player had
// dragged it before the launch.
void LaunchController::OnCreate() {
    camera = GetInChildren<Engine::Camera>();
    originalCameraParent = Object().Parent();
    originalPosition = Object().Position();
    originalRotation = Object().Rotation();
    originalFOV = camera->FieldOfView();
}

void LaunchController::EnableFollow(RocketManager& newRocket, Engine::SceneObject& newPlatform) {
    // Kept in members because the routine goes on reading them in frames long after this call has
    // returned.
    rocket = newRocket;
    platform = newPlatform;
    moveCoroutine.Start(FollowRoutine());
    const auto drag = camera->Get<CameraDrag>();
    drag->SetEnabled(false);
    drag->StopAnimating();
}

Engine::Routine LaunchController::FollowRoutine() {
    PrepareLaunch();
    co_await MoveCameraToLaunchPad();
    OnPlatformReached.Raise();
    co_await CenterCameraOnRocket(rocket->Rocket());
    // Listeners run before the engine sound, the fire and the shake, as the event is raised ahead
    // of them.
    OnReadyToLaunch.Raise();

    PlaySound(&SoundEffectsManager::FireRocket);
    const auto fire =
        groundFXTemplate.Instantiate(&rocket->Rocket()->RocketAnimatorContainer(), Engine::Start::Inactive);
    // Listed with the other effects so that Reset() destroys the fire too.
    effects.emplace_back(fire->Object());
    ShakeCamera(ShakeDuration, ShakeAmount);
    rocketAnimator->SetTrigger(RocketAnimatorLaunchString);
}

void LaunchController::PrepareLaunch() {
    const auto hud = GameSession::Current()->PersistentUI();
    hud->OpenSettingsButton()->SetActive(false);
    hud->SetBodyElementsActive(false);

    Engine::SceneObject& container = rocket->Rocket()->RocketAnimatorContainer();
    // From here HoldsCamera() is true, and whatever moves the container carries the rig along.
    Object().SetParent(&container);
    rocket->Rocket()->Object().SetName(AnimatorRocketGroupName);
    cameraShake = rocket->Object().Add<CameraShake>();

    // The launch clip shows each of these when its moment comes.
    effects = {backgroundParticlesTemplate.Instantiate(&container, Engine::Start::Inactive),
               launchSpectatorsTemplate.Instantiate(&camera->Object(), Engine::Start::Inactive),
               backgroundStarsTemplate.Instantiate(&camera->Object(), Engine::Start::Inactive)};
    rocketAnimator = container.Add<Engine::Animator>();
    rocketAnimator->SetController(animatorController);
    PlaySound(&SoundEffectsManager::LaunchRadio);
}

Engine::Routine LaunchController::MoveCameraToLaunchPad() {
    const float startFov = camera->FieldOfView();
    const Engine::Vec3 startPosition = Object().Position();
    const float startPadX = platform->Position().x;
    const Engine::Fog startFog = Engine::SceneFog();

    // The step is a share of the whole move: with timeToTransition at 2, a frame of 0.02 seconds
    // adds 0.01 to t.
    for (float t = 0; t < 1; t += Engine::Time::Delta() / timeToTransition) {
        const float eased = Smooth(t);
        // Read anew each frame, so only x is driven here and y and z stay as they are.
        const Engine::Vec3 pad = platform->Position();
        platform->SetPosition({Engine::Lerp(startPadX, platformXLaunchPos, eased), pad.y, pad.z});
        camera->Object().SetPosition(Engine::Lerp(startPosition, cameraLaunchPos, eased));
        camera->SetFieldOfView(Engine::Lerp(startFov, finalFov, eased));
        if (Engine::Fog& fog = Engine::SceneFog(); fog.isOn) {
            // Both ends are offset from the copy taken at the start, so the shift does not pile
            // up. With eased at 0.5 each lies 100 farther out, and the depth between them is
            // unchanged.
            fog.start = startFog.start + FogRetreat * eased;
            fog.end = startFog.end + FogRetreat * eased;
        }
        co_await Engine::NextFrame();
    }
    Engine::SceneFog().isOn = false;
}

Engine::Routine LaunchController::CenterCameraOnRocket(Engine::Ref<Rocket> target) {
    // The taller the rocket, the farther back the camera, so that every rocket fills the view alike.
    const float height = target->Bounds().max.y;
    const Engine::Vec3 from = Object().Position();
    // A height of 10 at the default distance of -1.215 gives y 5 and z -12.15, while x stays put.
    const Engine::Vec3 to{from.x, height * 0.5f, height * cameraDistanceFromRocket};
    for (float t = 0; t < 1; t += Engine::Time::Delta()) {
        Object().SetPosition(Engine::Lerp(from, to, Smooth(t)));
        co_await Engine::NextFrame();
    }
}

void LaunchController::ShakeCamera(float duration, float amount) {
    cameraShake->ShakeCamera(duration, amount);
}

// Does nothing before PrepareLaunch() has made the shake and the animator.
void LaunchController::EndMinigame() {
    if (cameraShake) {
        cameraShake->StopShake();
    }
    if (rocketAnimator) {
        rocketAnimator->SetTrigger(RocketAnimatorEndMinigameString);
    }
}

void LaunchController::Reset() {
    // Stopped first, or the routine could move the rig again after it has been put back.
    moveCoroutine.Stop();
    if (rocketAnimator) {
        // It lives until the frame's end, and must not pose the camera once more.
        rocketAnimator->SetEnabled(false);
        rocketAnimator->DestroyComponent();
    }
    if (cameraShake) {
        cameraShake->DestroyComponent();
    }
    // The list is emptied before the loop, so a second reset finds nothing to destroy. Spectators
    // and stars hang from the camera and would not go away with the rocket.
    for (const auto& effect : std::exchange(effects, {})) {
        if (effect) {
            effect->Destroy();
        }
    }
    ResetCamera();
    GameSession::Current()->PersistentUI()->OpenSettingsButton()->SetActive(true);
}

void LaunchController::ResetCamera() {
    // The parent comes first, since a change of parent afterwards could disturb the position and
    // rotation written below.
    Object().SetParent(originalCameraParent, Engine::Keep::Local);
    Object().SetPosition(originalPosition);
    Object().SetRotation(originalRotation);
    camera->SetFieldOfView(originalFOV);
    camera->Get<CameraDrag>()->SetEnabled(true);
}
