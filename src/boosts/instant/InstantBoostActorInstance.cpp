/*
 * Moves the dog through one visit with a single coroutine slot, moveRoutine. Setup places it at a
 * random pivot, shifts it beyond the screen's edge and starts Visit, which walks in, rests and
 * walks back. A tap stops that routine and leaves the dog waiting on the popup, whose two events
 * both lead to EndInteraction. Destroy reports the outcome and, after an interaction, starts
 * WalkOut in the same slot. originX, set in Setup, tells WalkOut where to go.
 */
#include "boosts/instant/InstantBoostActorInstance.h"

#include "app/GameSession.h"
#include "boosts/instant/screens/InstantBoostPopupUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Device.h"
#include "missions/MissionBuilder.h"
#include "production/hangar/ActiveHangar.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(InstantBoostActorInstance);

namespace {

/// In world units a second.
constexpr float WalkingSpeed = 5;
/// The part of a visit that is kept for walking in and out.
constexpr float WalkingAllowance = 10;
constexpr float SillyWalkChance = 0.1f;

// Range leaves out its upper bound, as the pivot pick in Setup also needs, so the draw is 0 or 1.
std::string_view EitherOf(std::string_view first, std::string_view second) {
    return Engine::Random::Range(0, 2) == 0 ? first : second;
}

std::string_view GetIdleAnimation() {
    return EitherOf("sit", "idle");
}

// At a chance of 0.1 about one walk in ten is a silly one, and EitherOf splits those in two, so
// each silly animation comes up about once in twenty walks.
std::string_view GetWalkingAnimation() {
    return Engine::Random::Value() < SillyWalkChance ? EitherOf("circlewalk", "sitwalk") : "walk";
}

InstantBoostPopupUI& Popup() {
    return *GameSession::Current()->PersistentUI()->InstantBoostPopupUI();
}

} // namespace

void InstantBoostActorInstance::OnCreate() {
    animator = GetInChildren<Engine::Animator>();
}

void InstantBoostActorInstance::Setup(WorldInteractableActor& newActor) {
    MovableWorldInteractableActorInstance::Setup(newActor);
    // The active scene may be the map's or a loot box's, which the dog must not depend on.
    Object().SetParent(&GameSession::Current()->SceneObject());

    const Engine::SceneObject& pivots = *ActiveHangar::Builder().LaikaPivots();
    const Engine::SceneObject& pivot = pivots.Child(Engine::Random::Range(0, pivots.ChildCount()));
    const Engine::Vec3 destination = pivot.Position();
    // The dog stands on the pivot for a moment, with its scale, because OffScreenX reads the
    // object's own position, scale and bounds. Afterwards only x changes, so it walks in at the
    // pivot's height and depth.
    Object().SetPosition(destination);
    Object().SetLocalScale(pivot.LocalScale());
    originX = OffScreenX();
    Object().SetPosition({originX, destination.y, destination.z});

    PlaySound(&SoundEffectsManager::LaikaStart);
    // Visit takes the position it finds as the point to return to, so the dog must be off screen
    // by now.
    moveRoutine.Start(Visit(destination));
}

// Projects the dog onto the screen, swaps its x for that of the edge and projects back at the same
// depth. The bounds' extent is then added outwards. If the right edge lies at world x 8 and the
// extent is 1.5, the dog starts at 9.5; on the left, -8 gives -9.5.
float InstantBoostActorInstance::OffScreenX() const {
    Engine::Bounds bounds;
    for (const auto& renderer : GetAllInChildren<Engine::MeshRenderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    const bool comesFromRight = Object().LocalScale().x > 0;
    const Engine::Camera& camera = *HangarCameraManager::Current()->Camera();
    Engine::Vec3 edge = camera.WorldToScreenPoint(Object().Position());
    edge.x = comesFromRight ? static_cast<float>(Engine::Screen::Width()) : 0;
    return camera.ScreenToWorldPoint(edge).x + (comesFromRight ? bounds.Extents().x : -bounds.Extents().x);
}

Engine::Routine InstantBoostActorInstance::Visit(Engine::Vec3 destination) {
    const Engine::Vec3 origin = Object().Position();
    // A duration of 60 seconds leaves 50 for resting. One of 8 would give -2, which becomes 0, and
    // the dog turns round at once.
    const float rest = std::max(0.0f, RemoteSettings::InstantBoost::InteractionDuration.Value() - WalkingAllowance);
    co_await WalkTo(destination);
    animator->SetTrigger(GetIdleAnimation());
    co_await Engine::Seconds(rest);
    co_await WalkTo(origin);
}

Engine::Routine InstantBoostActorInstance::WalkOut() {
    // The colliders go first, so that a dog on its way out takes no further tap.
    for (const auto& collider : GetAllInChildren<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
    const Engine::Vec3 position = Object().Position();
    co_await WalkTo({originX, position.y, position.z});
    Object().Destroy();
}

Engine::Routine InstantBoostActorInstance::WalkTo(Engine::Vec3 destination) {
    const Engine::Vec3 start = Object().Position();
    Engine::Vec3 scale = Object().LocalScale();
    // Keeps the size and sets only the sign. Walking from x 9.5 to 2 gives 7.5, so the scale is
    // positive and the model faces left; the way back gives -7.5 and mirrors it.
    scale.x = std::copysign(scale.x, start.x - destination.x);
    Object().SetLocalScale(scale);
    animator->SetTrigger(GetWalkingAnimation());
    co_await Tween(start, destination, glm::distance(start, destination) / WalkingSpeed);
}

// The popup belongs to the persistent UI and not to the dog, so its listeners are added for this
// interaction and taken off again in EndInteraction or Destroy.
void InstantBoostActorInstance::OnTap(const Engine::PointerEvent& event) {
    moveRoutine.Stop();
    animator->SetTrigger(GetIdleAnimation());
    Popup().Show();
    Popup().OnRewardClaimed.Add(this, [this] { EndInteraction(true); });
    Popup().OnClose.Add(this, [this](ICloseable&) { EndInteraction(false); });
    MovableWorldInteractableActorInstance::OnTap(event);
}

// The first of the two events decides. With both listeners gone, a close that follows a claim
// can't set rewardClaimed back to false. The flag is set before OnInteractionStop, so that
// whatever this call sets off can read it.
void InstantBoostActorInstance::EndInteraction(bool claimed) {
    RemovePopupListeners();
    rewardClaimed = claimed;
    OnInteractionStop();
}

void InstantBoostActorInstance::RemovePopupListeners() {
    Popup().OnRewardClaimed.RemoveAll(this);
    Popup().OnClose.RemoveAll(this);
}

void InstantBoostActorInstance::Destroy(bool playerInteracted) {
    AnalyticsManager::InstantBoost(playerInteracted, rewardClaimed,
                                   RemoteSettings::InstantBoost::RewardMultiplier.Value());
    RemovePopupListeners();
    // Without a tap there is no walk to add here, as Visit itself contains the way back.
    if (playerInteracted) {
        moveRoutine.Start(WalkOut());
    } else {
        MovableWorldInteractableActorInstance::Destroy(false);
    }
}
