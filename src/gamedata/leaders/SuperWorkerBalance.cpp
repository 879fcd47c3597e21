/*
 * Works out what one leader's configuration means at a given level. The constructor builds the
 * skill views once, while durations, cooldowns and prices are read from the configuration on each
 * call.
 */
#include "gamedata/leaders/SuperWorkerBalance.h"

#include "foundation/Collections.h"

#include <numeric>

namespace {

template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    // An empty list has no last element to fall back on, so it gives T(), which is 0 for numbers.
    return values.empty() ? T() : EnumerableExtensions::ElementAtOrLast(values, level);
}

} // namespace

SuperWorkerBalance::SuperWorkerBalance(const SuperWorkerConfig& newConfig, int newLevel)
    : config(&newConfig), level(newLevel), hangarId(newConfig.region),
      actives(newConfig.actives.begin(), newConfig.actives.end()) {
    for (const AbilityInfoConfig& passive : config->passives) {
        // Reads the bonus for this level at once, so a passive whose list is too short throws
        // std::out_of_range during construction.
        passives.emplace_back(passive, level);
    }
}

float SuperWorkerBalance::AbilityDuration() const {
    return AtLevel(config->durations, level);
}

float SuperWorkerBalance::AbilityCooldown() const {
    return AtLevel(config->cooldowns, level);
}

int SuperWorkerBalance::CardUpgradeCost() const {
    return AtLevel(config->cardUpgradeCosts, level);
}

int SuperWorkerBalance::CurrencyUpgradeCost() const {
    return AtLevel(config->currencyUpgradeCosts, level);
}

int SuperWorkerBalance::CardsRequiredToMaxLevel() const {
    const auto remaining = config->cardUpgradeCosts | std::views::drop(level);
    // Sums the costs from this level on. With costs 5, 10 and 20, level 1 leaves 10 + 20 = 30; a
    // level at or past the end leaves nothing and gives 0.
    return std::reduce(remaining.begin(), remaining.end());
}

std::string SuperWorkerBalance::ToString() const {
    return fmt::format("WorkerId={}, HangarId={}, TeamId={}, Passives={} UpgradeCost={} CurrencyUpgradeCost={}", Id(),
                       hangarId, TeamId(), passives.size(), CardUpgradeCost(), CurrencyUpgradeCost());
}
