/*
 * Moves the camera by touch, one tick at a time. A press notes where finger and camera start, a
 * held finger pulls the camera within the clamp area, and a release turns the last step into a
 * velocity. Without a drag, that velocity fades as a glide inside the safe area, or feeds the
 * spring that leads back to it. Animated moves disable the component, so that the routine alone
 * sets the position.
 */
#include "ui/cameras/CameraDrag.h"

#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "ui/adaptation/KestruneInputModule.h"

ENGINE_REGISTER(CameraDrag);

namespace {

constexpr float DesignAspect = 9.0f / 16;
/// Speeds, in world units a second, below which a glide and an animated move are over.
constexpr float RestingSpeed = 0.00001f;
constexpr float ArrivalSpeed = 0.1f;

} // namespace

void CameraDrag::Describe(Engine::Fields& fields) {
    fields.Optional("friction", friction);
    fields.Optional("returnToSafeAreaTime", returnToSafeAreaTime);
    fields.Optional("sensitivityModifier", sensitivityModifier);
    fields.Optional("bounds", bounds);
    fields.Optional("verticalDrag", verticalDrag);
    fields.Optional("horizontalDrag", horizontalDrag);
}

Engine::Ref<Engine::Camera> CameraDrag::Camera() const {
    return Get<Engine::Camera>();
}

void CameraDrag::SetBounds(Engine::Ref<CameraBoundsManager> newBounds) {
    bounds = newBounds;
    // Gives the areas the camera's own depth, so that positions clamped to them keep the camera at
    // its distance.
    bounds->Setup(Object().LocalPosition().z);
}

void CameraDrag::SetCameraBlockingLayer() {
    SetBlockingLayer(Engine::LayerMask::Of({"UI"}));
}

void CameraDrag::OnCreate() {
    SetCameraBlockingLayer();
    if (bounds) {
        SetBounds(bounds);
    }
}

void CameraDrag::OnActivate() {
    releaseVelocity = {};
    dragging = false;
    lastDragPosition = Object().LocalPosition();
}

void CameraDrag::Tick() {
    // Between two missions the bounds are gone with their level.
    if (!bounds) {
        return;
    }
    // With no finger down this is a canceled touch, which ends a drag like a lifted finger.
    touch = Engine::Input::CurrentTouch().value_or(Engine::Touch{});
    // A press on blocking UI falls through, so a glide or a return goes on beneath it.
    if (touch.phase == Engine::TouchPhase::Began && !IsTouchOverBlockingUI()) {
        OnPress();
        return;
    }
    if (dragging) {
        if (!touch.IsOver()) {
            FollowPointer();
            return;
        }
        // No return here: the glide or the spring takes over in the same tick.
        OnRelease();
    }
    if (bounds->SafeArea().Contains(Object().LocalPosition())) {
        Inertia();
    } else {
        MoveTorwardsSafeArea();
    }
}

bool CameraDrag::IsTouchOverBlockingUI() const {
    const auto touched = KestruneInputModule::GetTouchEventData(touch).pointer.pressedObject;
    return touched && blockingLayer.Contains(touched->GetLayer());
}

Engine::Vec2 CameraDrag::Sensitivity() const {
    const Engine::Vec2 screen(Engine::Screen::Size());
    // World units per pixel on each axis. At 900 by 1600 the aspect ratio cancels out, so a depth
    // of -20 and a modifier of 5.2 give 14.8 / 900 across and 14.8 / 1600 up.
    return (std::abs(bounds->Z()) - sensitivityModifier * DesignAspect / (screen.x / screen.y)) / screen;
}

Engine::Vec3 CameraDrag::OnDraggedAxes(Engine::Vec3 position) const {
    const Engine::Vec3 current = Object().LocalPosition();
    return {horizontalDrag ? position.x : current.x, verticalDrag ? position.y : current.y, position.z};
}

void CameraDrag::OnPress() {
    basePos = lastDragPosition = Object().LocalPosition();
    releaseVelocity = {};
    clickOrigin = touch.position;
    dragging = true;
}

void CameraDrag::FollowPointer() {
    // Taken before the move, so that OnRelease can measure the last step.
    lastDragPosition = Object().LocalPosition();
    // Measured from the press, not from the last tick, so a finger that went past the clamp area's
    // edge finds the same place again on its way back. The camera moves against the finger, which
    // makes the world follow it.
    const Engine::Vec3 pulled = basePos + Engine::Vec3((clickOrigin - touch.position) * Sensitivity(), 0);
    Object().SetLocalPosition(bounds->ClampArea().Clamp(OnDraggedAxes(pulled)));
}

void CameraDrag::OnRelease() {
    const float delta = Engine::Time::Delta();
    // A step of 0.2 units with a delta of 0.02 becomes 10 units a second; a delta of zero would
    // divide by zero, so it gives no glide.
    releaseVelocity = delta > 0 ? Engine::Vec2(Object().LocalPosition() - lastDragPosition) / delta : Engine::Vec2(0);
    dragging = false;
}

void CameraDrag::Inertia() {
    if (glm::length(releaseVelocity) >= RestingSpeed) {
        Object().Translate({releaseVelocity * Engine::Time::Delta(), 0});
        // Applied once a tick: at 0.9, ten ticks leave about 35% of the speed.
        releaseVelocity *= friction;
    }
}

void CameraDrag::MoveTorwardsSafeArea() {
    const Engine::Vec3 position = Object().LocalPosition();
    // SmoothDamp reads and updates releaseVelocity, so the spring starts with the speed that the
    // finger or the glide left.
    const Engine::Vec2 next =
        Engine::SmoothDamp(Engine::Vec2(position), Engine::Vec2(bounds->SafeArea().Clamp(position)), releaseVelocity,
                           returnToSafeAreaTime);
    // The depth of 0 doesn't matter, as Clamp puts in the area's own.
    Object().SetLocalPosition(bounds->ClampArea().Clamp({next, 0}));
}

void CameraDrag::SetPosition(Engine::Vec3 position) {
    Object().SetLocalPosition(bounds->SafeArea().Clamp(OnDraggedAxes(position)));
    // Otherwise the camera would glide on from where it was put.
    releaseVelocity = {};
}

void CameraDrag::AnimateToPosition(Engine::Vec3 position, bool enableDragOnEnd, float duration) {
    if (IsActiveInHierarchy()) {
        animateCameraCoroutine.Start(
            AnimateToPositionRoutine(bounds->SafeArea().Clamp(position), enableDragOnEnd, duration));
    } else {
        SetPosition(position);
    }
}

Engine::Routine CameraDrag::AnimateToPositionRoutine(Engine::Vec3 targetPosition, bool enableDragOnEnd,
                                                     float duration) {
    const Engine::Vec3 target = bounds->ClampArea().Clamp(OnDraggedAxes(targetPosition));
    Engine::Vec3 velocity{0};
    SetEnabled(false);
    // The velocity starts at zero, so the test must come after a first step, or the camera would
    // never set off.
    do {
        Object().SetLocalPosition(Engine::SmoothDamp(Object().LocalPosition(), target, velocity, duration));
        co_await Engine::NextFrame();
    } while (std::abs(velocity.y) > ArrivalSpeed);
    SetEnabled(enableDragOnEnd);
}
