/*
 * Loads the prize table, sorts it into one pool per tier, and moves the player between tiers by
 * streaks of equal actions. The tier that EvaluateStreak leaves in the history is the one by which
 * the manager later asks for a pool.
 */
#include "rewards/random/RandomRewardTables.h"

#include "foundation/Collections.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "rewards/random/RandomRewardPrize.h"

Engine::EnumTable<RandomRewardPrizeType> NamesOf(RandomRewardPrizeType) {
    using enum RandomRewardPrizeType;
    return {{SoftCurrency, "SoftCurrency"}, {HardCurrency, "HardCurrency"}, {DropTable, "DropTable"}};
}

void RandomRewardsPrizeJson::Describe(Engine::Fields& fields) {
    fields("prizeTier", prizeTier);
    fields("rewardType", rewardType);
    fields("dropChance", dropChance);
    fields("rewardMin", rewardMin);
    fields("rewardMax", rewardMax);
    fields("dropTable", dropTable);
}

RandomRewardPrize RandomRewardPrizePool::GetPrize() const {
    // Each call draws a row and rolls its amount or item afresh, so a caller must keep the result
    // to pay out what it showed.
    return RandomRewardPrize(RandomUtils::WeightedRandom(prizes, &RandomRewardsPrizeJson::dropChance));
}

const RandomRewardPrizesDatabase& RandomRewardPrizesDatabase::Instance() {
    static const RandomRewardPrizesDatabase instance(
        DatabaseAssetCollection::FromJson<RandomRewardsPrizesJson>("RandomReward"));
    return instance;
}

RandomRewardPrizesDatabase::RandomRewardPrizesDatabase(const RandomRewardsPrizesJson& table) {
    for (const RandomRewardsPrizeJson& prize : table.prizes) {
        // The index operator creates a pool with its first prize, so a pool that exists is never
        // empty.
        prizePools[prize.prizeTier].prizes.push_back(prize);
    }
}

const RandomRewardPrizePool& RandomRewardPrizesDatabase::GetPrizePool(PrizeTier prizeTier) const {
    // Throws std::out_of_range if the default tier has no prizes either.
    return prizePools.at(HasPrizePool(prizeTier) ? prizeTier : PrizeTier::Default);
}

void RandomRewardTierChangeJson::Describe(Engine::Fields& fields) {
    fields("targetTier", targetTier);
    fields("action", action);
    fields("requiredStreak", requiredStreak);
}

void RandomRewardTierEntryJson::Describe(Engine::Fields& fields) {
    fields("tier", tier);
    fields("tierChanges", tierChanges);
}

void RandomRewardTiersJson::EvaluateStreak(RandomRewardsModel& history, RandomRewardAction action) const {
    // A change of action breaks the streak before the rules are checked, so the new action starts
    // from 0.
    if (std::exchange(history.lastAction, action) != action) {
        history.streak = 0;
    }
    const auto entry = std::ranges::find(tierEntries, history.prizeTier, &RandomRewardTierEntryJson::tier);
    if (entry == tierEntries.end()) {
        history.prizeTier = PrizeTier::Default;
        history.streak = 0;
        return;
    }
    const auto change = std::ranges::find(entry->tierChanges, action, &RandomRewardTierChangeJson::action);
    // The streak holds the earlier actions, not this one: with a requiredStreak of 2, the first
    // two dismissals raise it to 1 and 2, and the third changes the tier. With 0, the first one
    // does.
    if (change != entry->tierChanges.end() && history.streak >= change->requiredStreak) {
        history.prizeTier = change->targetTier;
        history.streak = 0;
    } else {
        ++history.streak;
    }
}
