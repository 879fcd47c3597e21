/*
 * Keeps the pointer to the dog in step with two conditions: a dog is there, and the universe map
 * is closed. Spawn and despawn both pass through Follow, which stores the actor, and the map's
 * events hide the indicator or ask for it again.
 */
#include "boosts/instant/screens/InstantBoostIndicatorUI.h"

#include "app/GameSession.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/world/WorldInteractableActor.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(InstantBoostIndicatorUI);

namespace {

constexpr float CameraSmoothingTime = 0.15f;

} // namespace

void InstantBoostIndicatorUI::Describe(Engine::Fields& fields) {
    ActorIndicatorHost::Describe(fields);
    fields("instantBoostIcon", instantBoostIcon);
}

void InstantBoostIndicatorUI::OnCreate() {
    InstantBoostManager& manager = InstantBoostManager::Current();
    manager.OnInstantBoostActorSpawn.Add(this, [this](WorldInteractableActorInstance& dog) { Follow(dog); });
    manager.OnInstantBoostActorDespawn.Add(this, [this] { Follow(nullptr); });

    const auto map = GameSession::Current()->UniverseMap();
    map->OnUniverseMapOpen.Add(this, [this] { HideIndicator(); });
    map->OnUniverseMapClose.Add(this, [this] { ShowIndicator(); });
}

void InstantBoostIndicatorUI::Follow(Engine::Ref<WorldInteractableActorInstance> newActor) {
    actor = newActor;
    // Called even when the actor has just become null; ShouldShowIndicator holds the decision.
    ShowIndicator();
}

// Both checks are needed, as a dog can arrive while the map is open, and the map can close when no
// dog is there.
bool InstantBoostIndicatorUI::ShouldShowIndicator() const {
    return actor && !GameSession::Current()->UniverseMap()->IsOpen();
}

void InstantBoostIndicatorUI::SetupIndicator(WorldInteractableActorIndicatorUI& newIndicator) {
    // The callback captures this, so WhileAlive ties it to the component's life.
    newIndicator.Setup(Engine::WhileAlive(this, [this] { OnClick(); }), actor, instantBoostIcon,
                       HangarCameraManager::Current()->Camera());
}

void InstantBoostIndicatorUI::OnClick() const {
    // The instance can be there without its actor, so both are checked.
    if (actor && actor->Actor()) {
        const auto drag = HangarCameraManager::Current()->CameraDrag();
        // The target is the bottom of the camera's bounds and not the dog's position, so it
        // doesn't matter how far the dog has walked.
        drag->AnimateToPosition(drag->Bounds()->SafeBottom()->Position(), true, CameraSmoothingTime);
    }
}
