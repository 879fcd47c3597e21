#include "rewards/idle/IdleRewardCalculator.h"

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
    Number reward;
    double remaining = idleTime;
    for (const IncomeBoostActivation& interval : GetBatteryIntervals(boosts)) {
        // An interval that has not begun yet takes no time.
        const double used = std::clamp(interval.TimeSpent(), 0.0, remaining);
        remaining -= used;
        reward += rewardPerSecond * interval.multiplier * used;
    }
    return reward + rewardPerSecond * remaining;
}

} // namespace IdleRewardCalculator
