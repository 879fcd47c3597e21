#pragma once

#include "boosts/IncomeBoostActivation.h"
#include "foundation/Number.h"

#include <span>
#include <vector>

/// What a time away is worth at a given rate, with the batteries that were running.
namespace IdleRewardCalculator {

/// What the last idleTime seconds up to now are worth: each moment at the multipliers of the boosts that ran then, and
/// once where none ran. A time of zero or less is worth nothing.
Number GetIdleReward(const Number& rewardPerSecond, double idleTime, std::span<const IncomeBoostActivation> boosts);

/// Cuts overlapping boosts, given in the order of their activation, into consecutive spans of one multiplier each.
/// Boosts that overlap add up, and a gap between them has the multiplier 1.
std::vector<IncomeBoostActivation> GetBatteryIntervals(std::span<const IncomeBoostActivation> boosts);

} // namespace IdleRewardCalculator
