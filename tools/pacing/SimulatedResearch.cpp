/*
 * Keeps a level for each soft-currency research of one type, and turns those levels into bonuses
 * and prices. An offer carries a pointer to the stored level, so a buyer can raise it in place and
 * later calls to Bonus and Offer see the change. That pointer leads into this object's own map,
 * not into a copy's.
 */
#include "pacing/SimulatedResearch.h"

#include "research/ResearchDatabase.h"

#include <cmath>

SimulatedResearch::SimulatedResearch(ResearchType type, double newCostFactor) : costFactor(newCostFactor) {
    for (const ResearchModel& definition : ResearchDatabase::Instance().Collection().Researches()) {
        if (definition.researchType == type && definition.currencyType == CurrencyType::Soft) {
            entries[definition.id] = {&definition, definition.UnlockAt()};
        }
    }
}

float SimulatedResearch::Bonus(ResearchId id) const {
    const auto found = entries.find(id);
    if (found == entries.end()) {
        return 0;
    }
    return found->second.definition->bonusIncreasePerLevel * static_cast<float>(found->second.level);
}

std::optional<Purchase> SimulatedResearch::Offer(ResearchId id, HangarId highestHangar) {
    const auto found = entries.find(id);
    if (found == entries.end()) {
        return std::nullopt;
    }
    auto& [definition, unlockAt, level] = found->second;
    if (highestHangar < unlockAt || level >= definition->maximumResearchAmount) {
        return std::nullopt;
    }
    // At level 0 the power is 1, so the first level costs baseCost times costFactor.
    return Purchase{Number(definition->baseCost) * (std::pow(definition->costIncreasePerLevel, level) * costFactor),
                    &level};
}
