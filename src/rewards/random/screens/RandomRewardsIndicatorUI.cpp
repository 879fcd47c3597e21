/*
 * Keeps an on-screen pointer in step with the current random reward actor. A spawn stores the
 * actor and a despawn clears it; in between, opening or closing the universe map, or the start of
 * the rocket launch objective, asks for the indicator again. The two overrides supply the
 * condition and the setup, and both rest on the stored actor and on whether it belongs to the map
 * or to the hangar.
 */
#include "rewards/random/screens/RandomRewardsIndicatorUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/databases/RewardDatabases.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "rewards/random/RandomRewardActor.h"
#include "rewards/random/RandomRewardManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/world/WorldInteractableActorIndicatorUI.h"
#include "universe/UniverseCameraDrag.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(RandomRewardsIndicatorUI);

namespace {

/// The indicator may reach into the header, except while the launch button is there.
std::optional<float> UpperLimit() {
    const auto objective = SpaceCenterSession::Current()->Mission()->CurrentState();
    // With no current objective there is no launch either, so the header limit applies.
    if (objective && objective->State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
        return std::nullopt;
    }
    return GameSession::Current()->PersistentUI()->Header()->ScreenRect().Center().y;
}

} // namespace

void RandomRewardsIndicatorUI::OnCreate() {
    UniverseMap& map = *GameSession::Current()->UniverseMap();
    map.OnUniverseMapOpen.Add(this, [this] { ShowIndicator(); });
    map.OnUniverseMapClose.Add(this, [this] { ShowIndicator(); });
    RandomRewardManager& manager = *GameSession::Current()->RandomRewardManager();
    manager.OnRandomRewardSpawn.Add(this, &RandomRewardsIndicatorUI::HandleSpawn);
    manager.OnRandomRewardDespawn.Add(this, &RandomRewardsIndicatorUI::HandleDespawn);
}

void RandomRewardsIndicatorUI::HandleSpawn(RandomRewardActor& newActor) {
    // Drops what an earlier actor left behind, above all its objective subscription, so that two
    // spawns in a row leave one handler and not two.
    HandleDespawn();
    actor = newActor;
    ShowIndicator();
    SpaceCenterSession::Current()->OnObjectiveStart.Add(this, &RandomRewardsIndicatorUI::HandleObjectiveStart);
}

void RandomRewardsIndicatorUI::HandleDespawn() {
    // Cleared before the hiding, so that ShouldShowIndicator already answers false.
    actor = nullptr;
    HideIndicator();
    // The session may be gone by now, and then there is nothing to unsubscribe from.
    if (const auto spaceCenter = SpaceCenterSession::Current()) {
        spaceCenter->OnObjectiveStart.RemoveAll(this);
    }
}

void RandomRewardsIndicatorUI::HandleObjectiveStart(const MainObjectiveState& objective) {
    if (objective.State() == ObjectiveStateEnum::RocketLaunchObjectiveState) {
        ShowIndicator();
    }
}

// Needs a stored actor, as do Drag and SetupIndicator, which rely on it.
bool RandomRewardsIndicatorUI::RunningInUniverseMap() const {
    return actor->Location() == RandomRewardActorLocation::UniverseMap;
}

bool RandomRewardsIndicatorUI::ShouldShowIndicator() const {
    // The two sides must agree: a map actor shows while the map is open, a hangar actor while it
    // is closed. The null test has to come first.
    return actor && RunningInUniverseMap() == GameSession::Current()->UniverseMap()->IsOpen();
}

CameraDrag& RandomRewardsIndicatorUI::Drag() const {
    if (RunningInUniverseMap()) {
        return *GameSession::Current()->UniverseMap()->CameraDrag();
    }
    return *HangarCameraManager::Current()->CameraDrag();
}

void RandomRewardsIndicatorUI::SetupIndicator(WorldInteractableActorIndicatorUI& newIndicator) {
    // The limit is worked out here, once for each setup.
    newIndicator.Setup(Engine::WhileAlive(this, [this] { OnClick(); }), actor->ActorInstance(),
                       RandomRewardPortraitDatabase::Instance().GetPortraitSprite(actor->ActorType()), Drag().Camera(),
                       UpperLimit());
}

void RandomRewardsIndicatorUI::OnClick() {
    // A tap may arrive after the actor or its instance has gone, and then does nothing.
    if (actor && actor->ActorInstance()) {
        Drag().AnimateToPosition(actor->ActorInstance()->ReferencePivot()->Position());
    }
}
