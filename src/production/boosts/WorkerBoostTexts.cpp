#include "production/boosts/WorkerBoostTexts.h"

#include "engine/core/Format.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

float VisualBoostPercentage(float value) {
    return value * 100;
}

float VisualBoostMultiplier(float value) {
    return value;
}

float VisualBoostInverseMultiplier(float value) {
    return std::round(100 / value) / 100;
}

std::string WholeNumber(float number) {
    return Engine::ToText(number, "N0");
}

std::string TwoSignificantDigits(float number) {
    const float magnitude = std::abs(number);
    return Engine::ToText(number, magnitude >= 10 ? "0" : magnitude >= 1 ? "0.#" : "0.##");
}

struct Unit {
    WorkerBoostEffect effect;
    std::string_view termStem;
    std::string_view suffix;
    float (*toVisual)(float);
    std::string (*toText)(float);

    std::string Text(float value) const { return toText(toVisual(value)); }
    std::string Translate(std::string_view ending) const {
        return Engine::Localization::Translate(Engine::Format("Main/collection_skill_{0}_{1}", termStem, ending));
    }
};

constexpr std::array Units{
    Unit{WorkerBoostEffect::SoftCurrencyGeneration, "generate_coins", "%", VisualBoostPercentage, WholeNumber},
    Unit{WorkerBoostEffect::MultiplyOutput, "multiply_output", "x", VisualBoostMultiplier, TwoSignificantDigits},
    Unit{WorkerBoostEffect::MixedSpeeds, "mixed_speeds", "x", VisualBoostInverseMultiplier, TwoSignificantDigits},
    Unit{WorkerBoostEffect::SuperDrops, "super_drops", "x", VisualBoostMultiplier, TwoSignificantDigits},
};

const Unit* UnitOf(WorkerBoostEffect effect) {
    const auto found = std::ranges::find(Units, effect, &Unit::effect);
    return found == Units.end() ? nullptr : &*found;
}

} // namespace

namespace WorkerBoostEffectUnitExtensions {

std::string ToLocalizedTitle(WorkerBoostEffect effect) {
    const Unit* unit = UnitOf(effect);
    return unit ? unit->Translate("title") : "";
}

std::string ToLocalizedDescription(WorkerBoostEffect effect, float value) {
    const Unit* unit = UnitOf(effect);
    return unit ? Engine::Format(unit->Translate("description"), unit->Text(value)) : "";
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
    return unit ? unit->Text(value) + GetSuffix(effect) : "";
}

} // namespace WorkerBoostEffectUnitExtensions
