/*
 * Finds an effect's row in a fixed table and builds its title, description, suffix or number from
 * it. A row joins the stem of the translation keys with two conversions, one to the number shown
 * and one to its text. The conversions are defined below the table, which can point to them
 * because the header declares them. UnitOf answers null for an effect without a row, and the
 * functions that take an effect turn that into an empty text or 0.
 */
#include "production/boosts/WorkerBoostTexts.h"

#include "engine/core/Format.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace WorkerBoostEffectUnitExtensions {
namespace {

std::string WholeNumber(float number) {
    return Engine::ToText(number, "N0");
}

std::string TwoSignificantDigits(float number) {
    // The sign is left out of the choice of format, so -12.4 is cut to whole numbers just as 12.4
    // is.
    const float magnitude = std::abs(number);
    // 12.4 becomes 12, 2.46 becomes 2.5 and 0.256 becomes 0.26. A # digit is dropped when it is
    // zero, so 2.0 reads 2.
    return Engine::ToText(number, magnitude >= 10 ? "0" : magnitude >= 1 ? "0.#" : "0.##");
}

struct Unit {
    WorkerBoostEffect effect;
    std::string_view termStem;
    std::string_view suffix;
    // Both conversions of a row must read the value the same way, since ToVisualValue uses the
    // first and the texts use the second.
    float (*toVisual)(float);
    std::string (*toText)(float);

    std::string Translate(std::string_view ending) const {
        // The stem "super_drops" with the ending "title" asks for
        // "Main/collection_skill_super_drops_title".
        return Engine::Localization::Translate(Engine::Format("Main/collection_skill_{0}_{1}", termStem, ending));
    }
};

constexpr std::array Units{
    Unit{WorkerBoostEffect::SoftCurrencyGeneration, "generate_coins", "%", VisualBoostPercentage, BoostPercentage},
    Unit{WorkerBoostEffect::MultiplyOutput, "multiply_output", "x", VisualBoostMultiplier, BoostMultiplier},
    Unit{WorkerBoostEffect::MixedSpeeds, "mixed_speeds", "x", VisualBoostInverseMultiplier, BoostInverseMultiplier},
    Unit{WorkerBoostEffect::SuperDrops, "super_drops", "x", VisualBoostMultiplier, BoostMultiplier},
};

const Unit* UnitOf(WorkerBoostEffect effect) {
    const auto found = std::ranges::find(Units, effect, &Unit::effect);
    // The pointer leads into the constant table, so it stays valid for the whole run and callers
    // own nothing.
    return found == Units.end() ? nullptr : &*found;
}

} // namespace

float VisualBoostPercentage(float value) {
    return value * 100;
}

float VisualBoostInversePercentage(float value) {
    // A value of 0.8 gives 20, for 20 percent less.
    return 100 - value * 100;
}

float VisualBoostMultiplier(float value) {
    return value;
}

float VisualBoostInverseMultiplier(float value) {
    // Scaling by 100 before rounding keeps two decimals: 0.3 gives 333.33, then 333, then 3.33,
    // which BoostInverseMultiplier shortens to 3.3. The value must not be zero, as the quotient
    // would not be finite.
    return std::round(100 / value) / 100;
}

std::string BoostPercentage(float value) {
    return WholeNumber(VisualBoostPercentage(value));
}

std::string BoostInversePercentage(float value) {
    return WholeNumber(VisualBoostInversePercentage(value));
}

std::string BoostMultiplier(float value) {
    return TwoSignificantDigits(VisualBoostMultiplier(value));
}

std::string BoostInverseMultiplier(float value) {
    return TwoSignificantDigits(VisualBoostInverseMultiplier(value));
}

std::string ToLocalizedTitle(WorkerBoostEffect effect) {
    const Unit* unit = UnitOf(effect);
    return unit ? unit->Translate("title") : "";
}

std::string ToLocalizedDescription(WorkerBoostEffect effect, float value) {
    const Unit* unit = UnitOf(effect);
    // The translation is itself a pattern that takes the value's text. The suffix is not passed
    // in, so a unit has to be part of the translated sentence.
    return unit ? Engine::Format(unit->Translate("description"), unit->toText(value)) : "";
}

std::string GetSuffix(WorkerBoostEffect effect) {
    const Unit* unit = UnitOf(effect);
    return unit ? std::string(unit->suffix) : "";
}

float ToVisualValue(WorkerBoostEffect effect, float value) {
    const Unit* unit = UnitOf(effect);
    return unit ? unit->toVisual(value) : 0;
}

std::string ToSuffixedValueString(WorkerBoostEffect effect, float value) {
    const Unit* unit = UnitOf(effect);
    // A coin share of 0.25 gives "25%", and an output factor of 2 gives "2x".
    return unit ? unit->toText(value) + GetSuffix(effect) : "";
}

} // namespace WorkerBoostEffectUnitExtensions
