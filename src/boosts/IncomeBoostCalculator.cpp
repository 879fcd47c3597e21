/*
 * Turns saved boosts into plain values and adds up their multipliers.
 */
#include "boosts/IncomeBoostCalculator.h"

namespace IncomeBoostCalculator {

std::vector<IncomeBoostDuration> CalculateAllBoosts(std::span<const std::shared_ptr<IncomeBoostActivation>> boosts) {
    std::vector<IncomeBoostDuration> durations;
    for (const auto& boost : boosts) {
        // StartDate() is read once here, so the copy does not follow a later clock change.
        durations.push_back({boost->multiplier, boost->DurationSpan(), boost->StartDate(), boost->boostType});
    }
    return durations;
}

float GetGlobalMultiplier(std::span<const IncomeBoostDuration> boosts) {
    float total = 0;
    for (const IncomeBoostDuration& boost : boosts) {
        total += boost.multiplier;
    }
    // The base stands in only for an empty list: one 2x boost gives 2, not 3.
    return boosts.empty() ? BASE_MULTIPLIER : total;
}

} // namespace IncomeBoostCalculator
