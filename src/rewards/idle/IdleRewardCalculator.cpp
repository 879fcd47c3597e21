#include "rewards/idle/IdleRewardCalculator.h"

#include <algorithm>
#include <set>

namespace IdleRewardCalculator {

namespace {

float MultiplierBetween(Engine::DateTime start, Engine::DateTime end, std::span<const IncomeBoostActivation> boosts) {
    std::optional<float> sum;
    for (const IncomeBoostActivation& boost : boosts) {
        if (boost.startDate <= start && boost.EndDate() >= end) {
            sum = sum.value_or(0) + boost.multiplier;
        }
    }
    return sum.value_or(1);
}

} // namespace

std::vector<IncomeBoostActivation> GetBatteryIntervals(std::span<const IncomeBoostActivation> boosts) {
    if (boosts.empty()) {
        return {};
    }
    const IncomeBoostActivation& first = boosts.front();
    std::set<Engine::DateTime> boundaries;
    for (const IncomeBoostActivation& boost : boosts) {
        boundaries.insert({boost.startDate, boost.EndDate()});
    }

    std::vector<IncomeBoostActivation> intervals;
    auto start = boundaries.upper_bound(first.startDate.AddSeconds(-1));
    for (; start != boundaries.end() && std::next(start) != boundaries.end(); ++start) {
        const Engine::DateTime end = *std::next(start);
        intervals.push_back({.hangar = first.hangar,
                             .boostType = first.boostType,
                             .startDate = *start,
                             .multiplier = MultiplierBetween(*start, end, boosts),
                             .duration = (end - *start).TotalSeconds(),
                             .id = {}});
    }
    return intervals;
}

Number GetIdleReward(const Number& rewardPerSecond, double idleTime, std::span<const IncomeBoostActivation> boosts) {
    if (idleTime <= 0) {
        return Number::Zero;
    }
    // Each span counts for the part of the absence that it covered, so that a battery earns while it runs and only
    // then: one that ran before the player left, or one plugged in meanwhile, counts no more and no less than that.
    const Engine::DateTime end = Engine::DateTime::UtcNow();
    const Engine::DateTime start = end.AddSeconds(-idleTime);
    Number reward;
    double remaining = idleTime;
    for (const IncomeBoostActivation& interval : GetBatteryIntervals(boosts)) {
        const double covered = (std::min(interval.EndDate(), end) - std::max(interval.startDate, start)).TotalSeconds();
        if (covered > 0) {
            remaining -= covered;
            reward += rewardPerSecond * interval.multiplier * covered;
        }
    }
    return reward + rewardPerSecond * std::max(remaining, 0.0);
}

} // namespace IdleRewardCalculator
