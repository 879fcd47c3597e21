/*
 * Writes a bonus as text in a unit chosen by the research's id, and puts it into the translated
 * effect pattern.
 */
#include "research/ResearchFormatter.h"

#include "engine/core/Format.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/TimeFormatter.h"
#include "research/ActiveResearch.h"

std::string ResearchFormatter::Format(const ActiveResearch& research) {
    return Engine::Format(research.EffectDescription(), FormatBonus(research.Id(), research.BonusIncreasePerLevel()));
}

std::string ResearchFormatter::FormatBonus(ResearchId id, float bonus) {
    switch (id) {
    case ResearchId::DogTricks: return TimeFormatter::FormatSingleUnit(bonus, TimeFormatterUnit::Seconds);
    case ResearchId::DogTreats:
    case ResearchId::OfflineEfficiency:
    // N0 prints no decimals, so a fractional multiplier is shown as a whole number.
    case ResearchId::HighTorque: return Engine::Format("{0:N0}x", bonus);
    default: return NumberFormatter::ToPercentString(bonus);
    }
}
