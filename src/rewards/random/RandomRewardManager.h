#pragma once

#include "engine/scene/Component.h"
#include "foundation/states/StateMachine.h"
#include "gamedata/ids/RandomRewardActorType.h"
#include "rewards/random/RandomRewardTables.h"

#include <optional>

class RandomRewardActor;

/// Sends a carrier with a gift now and then, and keeps the history that decides how good the gifts are: taking them
/// moves the player to richer prizes, dismissing them to poorer ones.
class RandomRewardManager final : public Engine::Component {
public:
    Engine::Event<RandomRewardActor&> OnRandomRewardSpawn;
    /// Also raised when a visit was due and nobody came.
    Engine::Event<> OnRandomRewardDespawn;

    void Setup(RandomRewardsModel& savedModel);

    /// While false, no carrier comes.
    bool ActorsEnabled() const { return actorsEnabled; }
    void SetActorsEnabled(bool enabled) { actorsEnabled = enabled; }
    /// Begins a visit of this carrier now, in place of whatever was going on.
    void ForceSpawn(RandomRewardActorType actorType);

    ::PrizeTier PrizeTier() const { return model->prizeTier; }
    int TotalInteractionCount() const { return model->iteration; }
    /// The first rewards are free, and later ones by chance, drawn anew at each call. None is while the space dog's
    /// boost runs.
    bool IsNextRewardFree() const;
    /// Free rewards come from the first, all others from the second.
    const RandomRewardPrizePool& GetMinimumPrizePool() const;
    const RandomRewardPrizePool& GetCurrentPrizePool() const;

    void RewardPlayerWithPrize(const RandomRewardPrize& prize);
    void OnRewardDismiss() { Count(RandomRewardAction::Dismiss); }

private:
    static constexpr const char* DATABASE_NAME = "RandomRewardTiers";

    void OnStart() override;
    void Tick() override { stateMachine->Update(); }

    void OnStateChange(State& state);
    void Count(RandomRewardAction action);

    RandomRewardsModel* model = nullptr;
    RandomRewardTiersJson tiersEntries;
    std::optional<StateMachine<>> stateMachine;
    bool actorsEnabled = true;
};
