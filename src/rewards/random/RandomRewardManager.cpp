/*
 * Runs gift visits through a state machine that starts in a cooldown, and turns its state changes
 * into spawn and despawn events. Paying out or dismissing a prize ends in Count, which updates the
 * saved model, and the tier stored there picks the pool for later prizes. Setup must come before
 * anything that reads the model, which is held by pointer and not owned.
 */
#include "rewards/random/RandomRewardManager.h"

#include "app/GameSession.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/core/Random.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "inventory/Inventory.h"
#include "production/Player.h"
#include "rewards/random/RandomRewardActor.h"
#include "rewards/random/RandomRewardStates.h"
#include "services/remote/RemoteSettings.h"

ENGINE_REGISTER(RandomRewardManager);

namespace Remote = RemoteSettings::RandomRewards;

void RandomRewardManager::Setup(RandomRewardsModel& savedModel) {
    model = &savedModel;
    tiersEntries = DatabaseAssetCollection::FromJson<RandomRewardTiersJson>(DATABASE_NAME);
}

void RandomRewardManager::OnStart() {
    stateMachine.emplace(std::make_shared<RandomRewardCooldownState>(Remote::StartDelay.Value()));
    stateMachine->OnStateChange.Add(this, &RandomRewardManager::OnStateChange);
}

void RandomRewardManager::ForceSpawn(RandomRewardActorType actorType) {
    // Before OnStart has built the machine, value() throws std::bad_optional_access.
    stateMachine.value().CurrentState()->OnStateChangeRequest.Raise(
        std::make_shared<RandomRewardActiveState>(actorType));
}

void RandomRewardManager::OnStateChange(State& state) {
    if (const auto* visit = dynamic_cast<RandomRewardActiveState*>(&state)) {
        // The reference cast throws std::bad_cast for another kind of actor. It holds because the
        // active state takes its actors from RandomRewardActorFactory.
        OnRandomRewardSpawn.Raise(dynamic_cast<RandomRewardActor&>(*visit->Actor()));
    } else {
        OnRandomRewardDespawn.Raise();
    }
}

bool RandomRewardManager::IsNextRewardFree() const {
    // With a FreeCollectCount of 3, iterations 0, 1 and 2 are free, and from 3 on the chance
    // decides. Dismissed gifts advance the iteration too, so they use up free ones.
    return !InstantBoostManager::Current().IsActive() &&
           (Remote::FreeCollectCount.Value() > static_cast<float>(model->iteration) ||
            Engine::Random::Value() < Remote::FreeChance.Value());
}

const RandomRewardPrizePool& RandomRewardManager::GetMinimumPrizePool() const {
    return RandomRewardPrizesDatabase::Instance().GetPrizePool(::PrizeTier::Low);
}

const RandomRewardPrizePool& RandomRewardManager::GetCurrentPrizePool() const {
    return RandomRewardPrizesDatabase::Instance().GetPrizePool(model->prizeTier);
}

void RandomRewardManager::RewardPlayerWithPrize(const RandomRewardPrize& prize) {
    Player& player = GameSession::Current()->Player();
    switch (prize.Type()) {
    case RandomRewardPrizeType::DropTable: player.Inventory().Add(*prize.RewardCatalogItem(), 1); break;
    case RandomRewardPrizeType::HardCurrency:
        // The base amount is the whole prize here, since a bonus is computed for soft currency
        // alone.
        player.HardCurrencyWallet().Earn(static_cast<int>(prize.BaseReward()), CurrencyEarnSource::RandomEventReward);
        break;
    case RandomRewardPrizeType::SoftCurrency:
        player.SoftCurrencyWallet().Earn(prize.Reward(), CurrencyEarnSource::RandomEventReward);
        break;
    }
    Count(RandomRewardAction::Watch);
}

void RandomRewardManager::Count(RandomRewardAction action) {
    ++model->iteration;
    tiersEntries.EvaluateStreak(*model, action);
}
