/*
 * Runs a visitor that offers a random prize when tapped. The factory creates an actor for a type
 * or a place, and its instance draws a prize on a tap, hands it to the shared popup and listens
 * for the claim and the close. What the tap recorded is kept until Destroy reports it to analytics
 * and sends the actor away.
 */
#include "rewards/random/RandomRewardActor.h"

#include "app/GameSession.h"
#include "engine/render/Collider.h"
#include "gamedata/databases/RewardDatabases.h"
#include "rewards/random/RandomRewardManager.h"
#include "rewards/random/screens/RandomRewardsPopupUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/PersistentUI.h"

RandomRewardActor::RandomRewardActor(RandomRewardActorType type)
    : WorldInteractableActor(RandomRewardActorTemplateDatabase::Instance().GetTemplate(type)), actorType(type) {}

RandomRewardActorLocation RandomRewardActor::Location() const {
    return actorType == RandomRewardActorType::UFO ? RandomRewardActorLocation::UniverseMap
                                                   : RandomRewardActorLocation::SpaceCenter;
}

std::shared_ptr<RandomRewardActor> RandomRewardActorFactory::CreateActor(RandomRewardActorType type) {
    return std::make_shared<RandomRewardActor>(type);
}

// The inverse of Location(): the two must agree on which type belongs to which place.
std::shared_ptr<RandomRewardActor> RandomRewardActorFactory::CreateActor(RandomRewardActorLocation location) {
    const bool isOnMap = location == RandomRewardActorLocation::UniverseMap;
    return CreateActor(isOnMap ? RandomRewardActorType::UFO : RandomRewardActorType::Crane);
}

void RandomRewardActorInstance::OnTap(const Engine::PointerEvent& event) {
    // Without this, a tap during an interaction would draw another prize and add the listeners
    // again.
    if (!Actor() || Actor()->InteractionInProgress()) {
        return;
    }
    MovableWorldInteractableActorInstance::OnTap(event);

    const RandomRewardManager& manager = *GameSession::Current()->RandomRewardManager();
    // Copied now, so that the report in Destroy describes this offer and not the manager's later
    // state.
    currentPrizeTier = manager.PrizeTier();
    isCurrentRewardFree = manager.IsNextRewardFree();
    currentPrize = (isCurrentRewardFree ? manager.GetMinimumPrizePool() : manager.GetCurrentPrizePool()).GetPrize();

    RandomRewardsPopupUI& popup = *GameSession::Current()->PersistentUI()->RandomRewardsPopupUI();
    popup.Setup(*currentPrize, isCurrentRewardFree);
    popup.OnRewardClaimed.Add(this, [this] { claimedReward = true; });
    popup.OnClose.Add(this, [this] {
        // The popup is reached through the session, so without one there is nothing to remove the
        // listeners from.
        if (GameSession::Current()) {
            RemovePopupListeners();
            OnInteractionStop();
        }
    });
}

void RandomRewardActorInstance::RemovePopupListeners() {
    RandomRewardsPopupUI& popup = *GameSession::Current()->PersistentUI()->RandomRewardsPopupUI();
    popup.OnRewardClaimed.RemoveAll(this);
    popup.OnClose.RemoveAll(this);
}

void RandomRewardActorInstance::Destroy(bool playerInteracted) {
    AnalyticsManager::PrizeFacts prize;
    // Stays empty for an actor that leaves without having been tapped.
    if (currentPrize) {
        prize = {currentPrize->BaseReward().ToNiceString(), currentPrize->RandomRewardPrizeId(),
                 currentPrize->HasBonus()};
    }
    AnalyticsManager::RandomReward(actorType, playerInteracted, claimedReward, prize, currentPrizeTier,
                                   isCurrentRewardFree);

    RemovePopupListeners();
    // Disabled before leaving, so that the departing actor has no collider left to tap.
    for (const auto& collider : GetAllInChildren<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
    Leave(playerInteracted);
}
