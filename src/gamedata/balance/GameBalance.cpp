/*
 * Turns table rows into the goal and payload price of a mission, chaining each goal to the
 * previous mission's. Remote values wait in two variables shared by all rows and are consulted
 * only in the constructor, so they must be set before the rows they should affect are built.
 * Modifiers are applied at each call of the getters and never stored.
 */
#include "gamedata/balance/GameBalance.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

BalanceOverrideRemoteConfig remoteOverrides;
GameBalanceRemoteConfigJson remoteBalance;

/// A text that is no id is logged and names no hangar.
bool Names(const std::string& text, HangarId hangar) {
    // If the conversion throws, the assignment never happens and the id stays Invalid.
    HangarId named = HangarId::Invalid;
    Engine::Guard("Remote balance", [&] { named = HangarId(text); });
    return named == hangar;
}

template <class Entry, class Predicate>
const Entry* FindEntry(const std::vector<Entry>& entries, Predicate matches) {
    // The first match wins. The pointer leads into the shared entries, so it holds only until they
    // are next replaced.
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void GameBalance::SetRemoteOverrides(BalanceOverrideRemoteConfig byMission, GameBalanceRemoteConfigJson byHangar) {
    remoteOverrides = std::move(byMission);
    remoteBalance = std::move(byHangar);
}

// With a base goal of 100 and a price share of 0.5, the first mission costs 100 and 50, and its
// own goal multiplier is ignored. A second with multiplier 3 costs 300 and 150. The later members
// are initialised from baseScienceGoal, so it must stay declared before them.
GameBalance::GameBalance(const GameCommonCSV& common, const GameBaseValuesCSV& baseValues, const GameBalance* previous,
                         int newMission)
    : mission(newMission), payloadCostFactor(baseValues.payloadCostFactor),
      researchCostFactor(baseValues.researchCostFactor), resourceRewardType(baseValues.resourceType),
      resourceRewardAmount(common.artifactResourcesReward),
      baseScienceGoal(previous ? previous->baseScienceGoal * common.multiplierResourcesGoal
                               : Number(baseValues.baseResourcesGoal)),
      scienceGoal(baseScienceGoal), unlockCost(baseScienceGoal * common.multiplierUnlockCost) {
    const HangarId hangar(baseValues.hangarId);
    // An entry for the exact mission replaces both values and shuts out the hangar-wide scaling;
    // the two never combine.
    if (const auto* replacement = GetRemoteOverride(hangar, mission)) {
        scienceGoal = Number(replacement->goal);
        unlockCost = Number(replacement->payload);
    } else if (const auto* scaling = GetRemoteBalance(hangar)) {
        // Scaling both keeps the price's share of the goal: a multiplier of 2 turns 300 and 150
        // into 600 and 300.
        scienceGoal *= scaling->goalMultiplier;
        unlockCost *= scaling->goalMultiplier;
    }
}

Number GameBalance::GetScienceGoal(const BalanceModifiers& hangar, const BalanceModifiers& global) const {
    return scienceGoal * hangar.buildGoal * global.buildGoal;
}

Number GameBalance::GetUnlockCost(const BalanceModifiers& hangar, const BalanceModifiers& global) const {
    return unlockCost * hangar.payloadCost * global.payloadCost;
}

std::string GameBalance::ToString() const {
    return fmt::format("Mission={}, ScienceGoal={}, UnlockCost={}", mission, scienceGoal, unlockCost);
}

const BalanceOverrideRemoteConfigEntry* GameBalance::GetRemoteOverride(HangarId hangar, int mission) {
    // The mission is compared first, so only the ids of entries for this mission are parsed.
    return FindEntry(remoteOverrides.entries,
                     [=](const auto& entry) { return entry.mission == mission && Names(entry.hangar, hangar); });
}

const GameBalanceRemoteConfigJsonEntry* GameBalance::GetRemoteBalance(HangarId hangar) {
    return FindEntry(remoteBalance.entries, [=](const auto& entry) { return Names(entry.hangarId, hangar); });
}
