/*
 * Links two states into a loop: a cooldown is followed by a visit, and a visit by a cooldown whose
 * length depends on how it ended. The remote values are read when a state is made, so a changed
 * value applies from the next state on.
 */
#include "boosts/instant/InstantBoostStates.h"

#include "app/GameSession.h"
#include "boosts/instant/InstantBoostActorInstance.h"
#include "boosts/instant/InstantBoostManager.h"
#include "gamedata/Settings.h"
#include "services/remote/RemoteSettings.h"
#include "tutorial/TutorialManager.h"

namespace Remote = RemoteSettings::InstantBoost;

std::shared_ptr<State> InstantBoostCooldownState::NextVisit() const {
    return std::make_shared<InstantBoostActiveState>();
}

InstantBoostActiveState::InstantBoostActiveState() : VisitActiveState(Remote::InteractionDuration.Value()) {}

// Null stands for no dog. The tutorial step is checked again for each visit.
std::shared_ptr<WorldInteractableActor> InstantBoostActiveState::CreateActor() {
    if (!GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Main,
                                                            Settings::InstantBoostSettings::FEATURE_REQUIREMENT)) {
        return nullptr;
    }
    return std::make_shared<WorldInteractableActor>(InstantBoostManager::Current().InstantBoostActorInstanceTemplate());
}

std::shared_ptr<State> InstantBoostActiveState::NextCooldown(bool playerInteracted) const {
    // The actor is touched only after an interaction, so a visit without a dog doesn't reach it.
    const bool claimed = playerInteracted && Actor()->ActorInstance().As<InstantBoostActorInstance>()->RewardClaimed();
    // The boost's own time is added, so that the wait outlasts it: a cooldown of 300 seconds and a
    // reward of 60 make 360.
    return std::make_shared<InstantBoostCooldownState>(
        claimed ? Remote::AdWatchedCooldown.Value() + Remote::RewardDuration.Value() : Remote::Cooldown.Value());
}
