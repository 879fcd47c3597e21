#pragma once

#include "boosts/IncomeBoostActivation.h"
#include "foundation/Number.h"

#include <span>
#include <vector>

/// What a time away is worth at a given rate, with the batteries that were running.
namespace IdleRewardCalculator {

/// The time is spent on the batteries' intervals first, from the earliest on, and what is left counts once. A time of
/// zero or less is worth nothing.
Number GetIdleReward(const Number& rewardPerSecond, double idleTime, std::span<const IncomeBoostActivation> boosts);

/// Cuts overlapping boosts, given in the order of their activation, into consecutive spans of one multiplier each.
/// Boosts that overlap add up, and a gap between them has the multiplier 1.
std::vector<IncomeBoostActivation> GetBatteryIntervals(std::span<const IncomeBoostActivation> boosts);

} // namespace IdleRewardCalculator
