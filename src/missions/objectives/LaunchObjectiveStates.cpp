/*
 * The two objective states that close a level. Completing the first launches the rocket, and its
 * NextState leads to the mission end, where GenerateReward hands out the launch's rewards. The
 * mission end's NextState then leads back to building a rocket. Both NextState methods reset the
 * current objective and report the state left and the state entered.
 */
#include "missions/objectives/LaunchObjectiveStates.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "missions/MissionManager.h"
#include "missions/objectives/RocketBuildObjectiveState.h"
#include "production/hangar/GameInfo.h"
#include "rewards/Rewards.h"
#include "services/analytics/AnalyticsManager.h"

RocketLaunchObjectiveState::RocketLaunchObjectiveState(GameInfo& hangar)
    : MainObjectiveState(hangar, ObjectiveStateEnum::RocketLaunchObjectiveState) {}

void RocketLaunchObjectiveState::CompleteProgress() {
    // Keeps this state alive to the end of the call, even if its owner lets go of it meanwhile.
    const auto pinned = shared_from_this();
    // Read before the base call, which may change the answer. Completing a state that is already
    // complete launches no second rocket.
    const bool hasLaunched = IsComplete();
    MainObjectiveState::CompleteProgress();
    if (!hasLaunched) {
        SpaceCenterSession::Current()->Mission()->LaunchRocket();
    }
}

std::shared_ptr<MainObjectiveState> RocketLaunchObjectiveState::NextState() {
    game.CurrentObjective()->Reset();
    AnalyticsManager::LevelState(State(), RocketBuildObjectiveStateEnum::None, game.RealLevel());
    AnalyticsManager::LevelState(ObjectiveStateEnum::MissionEndObjectiveState, RocketBuildObjectiveStateEnum::None,
                                 game.RealLevel());
    return std::make_shared<MissionEndObjectiveState>(game);
}

MissionEndObjectiveState::MissionEndObjectiveState(GameInfo& hangar)
    : MainObjectiveState(hangar, ObjectiveStateEnum::MissionEndObjectiveState) {
    isFinalObjective = true;
}

void MissionEndObjectiveState::GenerateReward() {
    // A chest that was already made is kept, so asking again adds no other to the inventory.
    if (reward) {
        return;
    }
    GameSession& session = *GameSession::Current();
    const auto& tutorialChests = LootBoxCatalog::TutorialChests();
    // A launch is counted only when its mission ends.
    const int launchNumber = session.TotalRocketsLaunched() + 1;
    // A tutorial chest set for this launch goes before the regular reward: with no launches
    // counted yet, number 1 is looked up. If neither exists, the reward stays empty.
    if (const auto chest = tutorialChests.find(launchNumber); chest != tutorialChests.end()) {
        reward = LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(chest->second);
        AnalyticsManager::ItemEarned(chest->second, ItemSource::Tutorial);
    } else if (const auto id = Rewards::GetNextLaunchReward()) {
        reward = LootBoxCatalog::Instance().GenerateLootBoxAndAddToInventory(*id);
        AnalyticsManager::ItemEarned(*id, ItemSource::EndMission);
    }
    session.ArtifactObjectiveManager().AwardLaunchResources(game.HangarId(), game.RealLevel());
    // Saved last, so that the chest and the artifact resources are both included.
    session.Save(false);
}

std::shared_ptr<MainObjectiveState> MissionEndObjectiveState::NextState() {
    game.CurrentObjective()->Reset();
    AnalyticsManager::LevelState(State(), RocketBuildObjectiveStateEnum::None, game.RealLevel());
    // The new rocket belongs to the next level, so after level 4 the end is reported with 4 and
    // the building with 5.
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState,
                                 RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState, game.RealLevel() + 1);
    return std::make_shared<RocketBuildObjectiveState>(game);
}
