#pragma once

#include "boosts/IncomeBoostActivation.h"

#include <span>

/// What one running boost does, and for how long. It is never saved.
struct IncomeBoostDuration {
    Engine::TimeSpan TimeLeft() const { return startDate + duration - Engine::DateTime::UtcNow(); }

    float multiplier = 0;
    Engine::TimeSpan duration;
    Engine::DateTime startDate;
    IncomeBoostType boostType = IncomeBoostType::Local;
};

namespace IncomeBoostCalculator {

inline constexpr float BASE_MULTIPLIER = 1;

std::vector<IncomeBoostDuration> CalculateAllBoosts(std::span<const std::shared_ptr<IncomeBoostActivation>> boosts);
/// Multipliers add up: 2x beside 25x makes 27x.
float GetGlobalMultiplier(std::span<const IncomeBoostDuration> boosts);

} // namespace IncomeBoostCalculator
