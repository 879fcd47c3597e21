#include "rewards/idle/IdleRewardCalculator.h"

#include <algorithm>
#include <optional>
#include <set>

namespace IdleRewardCalculator {
namespace {

/// The boosts come with their starts as read already, so their ends are not read again.
Engine::DateTime EndOf(const IncomeBoostActivation& boost) {
    return boost.startDate + boost.DurationSpan();
}

} // namespace

std::vector<IncomeBoostActivation> GetBatteryIntervals(std::span<const IncomeBoostActivation> boosts) {
    if (boosts.empty()) {
        return {};
    }
    // One pass over every start and end, in time order, keeps the boosts that run from each boundary to the next:
    // those begun at or before it and not ended by it. A boost that ends no later than it begins only cuts the spans.
    struct Boundary {
        Engine::DateTime time;
        bool isEnd = false;
        std::optional<std::size_t> boost;
    };
    std::vector<Boundary> boundaries;
    boundaries.reserve(boosts.size() * 2);
    for (std::size_t index = 0; index < boosts.size(); ++index) {
        const IncomeBoostActivation& boost = boosts[index];
        const auto runs = EndOf(boost) > boost.startDate ? std::optional(index) : std::nullopt;
        boundaries.push_back({.time = boost.startDate, .isEnd = false, .boost = runs});
        boundaries.push_back({.time = EndOf(boost), .isEnd = true, .boost = runs});
    }
    std::ranges::sort(boundaries, {}, &Boundary::time);

    const IncomeBoostActivation& first = boosts.front();
    const Engine::DateTime earliest = first.startDate.AddSeconds(-1);
    // By their place in the list, so that their multipliers add up in its order.
    std::set<std::size_t> running;
    std::vector<IncomeBoostActivation> intervals;
    for (auto next = boundaries.begin(); next != boundaries.end();) {
        const Engine::DateTime start = next->time;
        for (; next != boundaries.end() && next->time == start; ++next) {
            if (next->boost && next->isEnd) {
                running.erase(*next->boost);
            } else if (next->boost) {
                running.insert(*next->boost);
            }
        }
        if (next == boundaries.end() || start <= earliest) {
            continue;
        }
        std::optional<float> multiplier;
        for (const std::size_t boost : running) {
            multiplier = multiplier.value_or(0) + boosts[boost].multiplier;
        }
        intervals.push_back({.hangar = first.hangar,
                             .boostType = first.boostType,
                             .startDate = start,
                             .multiplier = multiplier.value_or(1),
                             .duration = (next->time - start).TotalSeconds(),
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
        const double covered = (std::min(EndOf(interval), end) - std::max(interval.startDate, start)).TotalSeconds();
        if (covered > 0) {
            remaining -= covered;
            reward += rewardPerSecond * interval.multiplier * covered;
        }
    }
    return reward + rewardPerSecond * std::max(remaining, 0.0);
}

} // namespace IdleRewardCalculator
