/*
 * Describes the research definitions to the field reader, translates their texts and finds a
 * definition by id. The title and effect description hold what is handed to the translator, and
 * are translated anew at each call.
 */
#include "research/ResearchList.h"

#include "engine/core/Fields.h"
#include "engine/text/Localization.h"

std::string ResearchModel::Title() const {
    return Engine::Localization::Translate(title);
}

std::string ResearchModel::EffectDescription() const {
    return Engine::Localization::Translate(effectDescription);
}

void ResearchModel::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("effectDescription", effectDescription);
    fields("currencyType", currencyType);
    fields("maximumResearchAmount", maximumResearchAmount);
    fields("bonusIncreasePerLevel", bonusIncreasePerLevel);
    fields("baseCost", baseCost);
    fields("costIncreasePerLevel", costIncreasePerLevel);
    fields("researchType", researchType);
    fields("unlockAt", unlockAt);
}

const ResearchModel* ResearchList::GetById(ResearchId id) const {
    // A linear search in which the first of two equal ids wins. The result points into the vector,
    // so it is valid only while the list stays unchanged.
    const auto found = std::ranges::find(researches, id, &ResearchModel::id);
    return found != researches.end() ? &*found : nullptr;
}

void ResearchList::Describe(Engine::Fields& fields) {
    fields("researches", researches);
}
