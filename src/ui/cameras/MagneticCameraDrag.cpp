/*
 * Holds the magnets sorted by height and glides the camera to the current one. A press notes where
 * the drag began, and the release picks a magnet by how far that place has shifted in the view,
 * then sets up the glide that MoveTorwardsMagnet carries out. A swipe or a call to Move picks the
 * magnet itself and enters the same release path with the choice switched off.
 */
#include "ui/cameras/MagneticCameraDrag.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/StableSort.h"

ENGINE_REGISTER(MagneticCameraDrag);

namespace {

/// Heights of the view past which the place where a drag began counts as left behind.
constexpr float MOVE_UP_SCREEN_RATIO = 0.3f;
constexpr float MOVE_DOWN_SCREEN_RATIO = 0.6f;
constexpr float SwipeCooldown = 1;
constexpr float MovesPerSecond = 3;
// At three moves a second a glide lasts a third of a second, and counts as arrived after 0.3 s.
constexpr float ArrivalProgress = 0.9f;

} // namespace

void MagneticCameraDrag::Describe(Engine::Fields& fields) {
    CameraDrag::Describe(fields);
    fields.Optional("lerpCurve", lerpCurve);
    fields.Optional("scrollbar", scrollbar);
}

void MagneticCameraDrag::OnCreate() {
    CameraDrag::OnCreate();
    magnets = Engine::Scenes::FindAll<ICameraMagnet>();
    // The index arithmetic relies on this order: index 0 is the lowest magnet and a step of 1 goes
    // up. Select(0) then needs at least one magnet, since at() throws on an empty list.
    StableSort(magnets, [](const auto& magnet) { return magnet->Y(); });
    Select(0);
    Object().SetPosition(MagnetPosition());
    swipe.OnEnded.Add(this, &MagneticCameraDrag::OnSwipe);
}

void MagneticCameraDrag::OnActivate() {
    CameraDrag::OnActivate();
    lerpDelta = 1;
    swipeCooldownEnd = 0;
    if (const auto fingers = KestFingerScript::Instance()) {
        fingers->AddGesture(*this, swipe);
    }
}

void MagneticCameraDrag::OnDeactivate() {
    if (const auto fingers = KestFingerScript::Instance()) {
        fingers->RemoveGesture(*this);
    }
}

void MagneticCameraDrag::Tick() {
    CameraDrag::Tick();
    if (scrollbar) {
        scrollbar->SetSize(1 / static_cast<float>(MagnetsCount()));
        scrollbar->SetValue(Engine::InverseLerp(magnets.front()->Y(), magnets.back()->Y(), Object().Position().y));
    }
}

void MagneticCameraDrag::SetCurrentMagnet(Engine::Ref<ICameraMagnet> magnet) {
    if (currentMagnet) {
        currentMagnet->OnInactive();
    }
    currentMagnet = magnet;
    if (currentMagnet) {
        currentMagnet->OnActive();
    }
}

// The index is clamped first, so a step past either end selects the end magnet again, which then
// gets OnInactive followed by OnActive.
void MagneticCameraDrag::Select(int index) {
    SetCurrentIndex(index);
    SetCurrentMagnet(magnets.at(static_cast<std::size_t>(currentIndex)));
}

Engine::Vec3 MagneticCameraDrag::MagnetPosition() const {
    const Engine::Vec3 position = Object().Position();
    return {position.x, currentMagnet->Y(), position.z};
}

void MagneticCameraDrag::SetPosition(const ICameraMagnet& magnet) {
    const auto found = std::ranges::find(magnets, &magnet, &Engine::Ref<ICameraMagnet>::Get);
    Select(found == magnets.end() ? 0 : static_cast<int>(found - magnets.begin()));
    // Start and end of the glide are made equal, so a glide still in progress cannot pull the
    // camera away from the magnet.
    dragEndPosition = destination = MagnetPosition();
    Object().SetPosition(destination);
}

void MagneticCameraDrag::Move(int index) {
    Select(index);
    // Keeps OnRelease from choosing again, both in the call below and when the finger is really
    // lifted later; the next press clears it.
    swiped = true;
    OnRelease();
    OnTargetMagnetChange.Raise(*currentMagnet);
}

void MagneticCameraDrag::OnPress() {
    CameraDrag::OnPress();
    swiped = false;
    lerpDelta = 0;
    dragStartPosition = {Engine::Vec2(Object().Position()), currentMagnet->Z()};
}

void MagneticCameraDrag::OnRelease() {
    CameraDrag::OnRelease();
    // A release over blocking UI keeps the current magnet, and the camera glides back to it.
    if (!swiped && !IsTouchOverBlockingUI()) {
        ChooseMagnetAfterDrag();
    }
    dragEndPosition = Object().Position();
    destination = MagnetPosition();
    lerpDelta = 0;
    arrivedAtDestination = false;
}

void MagneticCameraDrag::ChooseMagnetAfterDrag() {
    // With a camera looking straight ahead, the start point begins at 0.5 and sinks as the camera
    // rises. In a view 10 units tall, rising by 2.5 puts it at 0.25, a step up; sinking by 1.5
    // puts it at 0.65, a step down. The step up also needs the last glide to have arrived.
    const float height = Camera()->WorldToViewportPoint(dragStartPosition).y;
    int step = 0;
    if (height <= MOVE_UP_SCREEN_RATIO && arrivedAtDestination) {
        step = 1;
    } else if (height >= MOVE_DOWN_SCREEN_RATIO) {
        step = -1;
    }
    Select(currentIndex + step);
    OnTargetMagnetChange.Raise(*currentMagnet);
    // A swipe reported just after this release would otherwise move on by a second magnet.
    swipeCooldownEnd = Engine::Time::Now() + SwipeCooldown;
}

void MagneticCameraDrag::OnSwipe(Engine::Vec2 distance) {
    if (Engine::Time::Now() >= swipeCooldownEnd && std::abs(distance.y) > std::abs(distance.x)) {
        Move(currentIndex + (distance.y > 0 ? -1 : 1));
    }
}

void MagneticCameraDrag::MoveTorwardsMagnet() {
    if (lerpDelta < 1) {
        lerpDelta += Engine::Time::Delta() * MovesPerSecond;
        Object().SetPosition(Engine::Lerp(dragEndPosition, destination, lerpCurve.Evaluate(std::min(lerpDelta, 1.0f))));
        arrivedAtDestination = lerpDelta >= ArrivalProgress;
    }
}
