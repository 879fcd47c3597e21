#pragma once

#include "rewards/random/RandomRewardsModel.h"

#include <map>
#include <string>
#include <vector>

class RandomRewardPrize;

enum class RandomRewardPrizeType { SoftCurrency, HardCurrency, DropTable };

Engine::EnumTable<RandomRewardPrizeType> NamesOf(RandomRewardPrizeType);

/// One prize that a carrier may bring.
struct RandomRewardsPrizeJson {
    void Describe(Engine::Fields& fields);

    PrizeTier prizeTier = PrizeTier::Default;
    RandomRewardPrizeType rewardType = RandomRewardPrizeType::SoftCurrency;
    /// Its weight within its tier.
    float dropChance = 0;
    /// Both included: seconds of idle income, or star credits.
    int rewardMin = 0;
    int rewardMax = 0;
    std::string dropTable;
};

struct RandomRewardsPrizesJson {
    void Describe(Engine::Fields& fields) { fields("prizes", prizes); }

    std::vector<RandomRewardsPrizeJson> prizes;
};

/// The prizes of one tier.
struct RandomRewardPrizePool {
    RandomRewardPrize GetPrize() const;

    std::vector<RandomRewardsPrizeJson> prizes;
};

class RandomRewardPrizesDatabase {
public:
    static const RandomRewardPrizesDatabase& Instance();

    explicit RandomRewardPrizesDatabase(const RandomRewardsPrizesJson& table);

    int MaxIterations() const { return static_cast<int>(prizePools.size()); }
    bool HasPrizePool(PrizeTier prizeTier) const { return prizePools.contains(prizeTier); }
    /// A tier without prizes, which only a save can name, gets those of the default tier.
    const RandomRewardPrizePool& GetPrizePool(PrizeTier prizeTier) const;

private:
    std::map<PrizeTier, RandomRewardPrizePool> prizePools;
};

/// An action that comes after so many of its kind in a row moves the player to another tier.
struct RandomRewardTierChangeJson {
    void Describe(Engine::Fields& fields);

    PrizeTier targetTier = PrizeTier::Default;
    RandomRewardAction action = RandomRewardAction::Dismiss;
    int requiredStreak = 0;
};

struct RandomRewardTierEntryJson {
    void Describe(Engine::Fields& fields);

    PrizeTier tier = PrizeTier::Default;
    std::vector<RandomRewardTierChangeJson> tierChanges;
};

/// The rules by which taking or dismissing rewards moves the player between tiers.
struct RandomRewardTiersJson {
    /// Counts one action. A player in a tier that has no rules is put into the default one first.
    void EvaluateStreak(RandomRewardsModel& history, RandomRewardAction action) const;

    void Describe(Engine::Fields& fields) { fields("tierEntries", tierEntries); }

    std::vector<RandomRewardTierEntryJson> tierEntries;
};
