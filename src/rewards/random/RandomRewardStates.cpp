/*
 * Supplies what is particular to gift visits in the alternation of cooldown and visit: which
 * carrier comes, how long each state lasts and what cuts a visit short. Each state creates its
 * successor, so the remote durations are read anew every time.
 */
#include "rewards/random/RandomRewardStates.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "gamedata/Settings.h"
#include "missions/MissionManager.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "rewards/random/RandomRewardActor.h"
#include "rewards/random/RandomRewardManager.h"
#include "services/remote/RemoteSettings.h"
#include "tutorial/TutorialManager.h"
#include "universe/UniverseMap.h"

std::shared_ptr<State> RandomRewardCooldownState::NextVisit() const {
    return std::make_shared<RandomRewardActiveState>();
}

// The crane derives its travel time from the same setting, so a change to it alters both.
RandomRewardActiveState::RandomRewardActiveState(std::optional<RandomRewardActorType> forced)
    : VisitActiveState(RemoteSettings::RandomRewards::InteractionDuration.Value()), forcedActorType(forced) {}

std::shared_ptr<WorldInteractableActor> RandomRewardActiveState::CreateActor() {
    const GameSession& session = *GameSession::Current();
    // A forced carrier has to pass these conditions too, as they are checked before
    // forcedActorType.
    if (!session.Tutorial()->IsStepComplete(TutorialSequenceId::Main,
                                            Settings::RandomRewardsSettings::FEATURE_REQUIREMENT) ||
        !session.RandomRewardManager()->ActorsEnabled()) {
        return nullptr;
    }
    // Kept for OnSpaceCenterInitialized, which ends the visit if the player has moved to another
    // hangar.
    previousHangar = SpaceCenterSession::Current()->Id();
    if (forcedActorType) {
        return RandomRewardActorFactory::CreateActor(*forcedActorType);
    }
    // The view is looked at when the carrier is created, not when the visit was scheduled.
    const bool isOnMap = session.UniverseMap()->IsOpen();
    return RandomRewardActorFactory::CreateActor(isOnMap ? RandomRewardActorLocation::UniverseMap
                                                         : RandomRewardActorLocation::SpaceCenter);
}

std::shared_ptr<State> RandomRewardActiveState::NextCooldown(bool) const {
    // The wait is the same whether or not the player took part; only the first one, set in
    // RandomRewardManager::OnStart, uses StartDelay.
    return std::make_shared<RandomRewardCooldownState>(RemoteSettings::RandomRewards::Cooldown.Value());
}

void RandomRewardActiveState::OnSpaceCenterInitialized() {
    if (previousHangar != SpaceCenterSession::Current()->Id()) {
        EnterCooldown();
    }
}

bool RandomRewardActiveState::IsInterrupted() const {
    return SpaceCenterSession::Current()->Mission()->Minigame() != nullptr;
}
