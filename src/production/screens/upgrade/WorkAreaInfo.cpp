/*
 * Works out the production rate, load and cycle time of an area and writes them into three rows.
 * The first two also show a gain, taken as the difference between the balance row at the target
 * level and the present one. The colours show whether a boost is at work, and are set again on
 * each Setup.
 */
#include "production/screens/upgrade/WorkAreaInfo.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/colors/ColorCollections.h"
#include "production/areas/BaseWorkArea.h"
#include "production/boosts/WorkAreaBoost.h"
#include "production/hangar/HangarModifiersManager.h"

ENGINE_REGISTER(WorkAreaInfoElement);
ENGINE_REGISTER(WorkAreaInfo);

namespace {

// The modifiers multiply times, so a value below 1 makes the cycle shorter. With a trip of 4 s,
// loading 2 s, unloading 1 s, a trip multiplier of 0.5 and all others 1, the result is 2 + 3 = 5
// s. The boost has separate factors for loading and unloading, while research scales their sum.
float CycleSeconds(const BaseWorkArea& area) {
    const IWorkAreaBalance& row = area.WorkAreaBalance();
    const IHangarModifiers& hangar = area.HangarResearchInfo();
    const IHangarModifiers& global = area.GlobalResearchInfo();
    const WorkAreaBoost& boost = area.WorkAreaBoost();
    const float walking = row.RoundTripTime() * global.OverallMoveSpeedModifier() * hangar.OverallMoveSpeedModifier() *
                          boost.TripTimeMultiplier();
    const float working =
        row.LoadTime() * boost.LoadSpeedMultiplier() + row.UnloadTime() * boost.UnloadSpeedMultiplier();
    return walking + working * global.OverallWorkSpeedModifier() * hangar.OverallWorkSpeedModifier();
}

// Sets a colour in both cases, so that a row loses its boosted look once the boost has ended.
void MarkBoosted(WorkAreaInfoElement& element, bool isBoosted) {
    if (isBoosted) {
        element.SetBoostedColor();
    } else {
        element.SetDefaultColor();
    }
}

} // namespace

void WorkAreaInfoElement::Describe(Engine::Fields& fields) {
    fields("icon", icon);
    fields("background", background);
    fields("label", label);
    fields("valueText", valueText);
    fields("valueIncreaseText", valueIncreaseText);
    fields.Optional("backgroundColors", backgroundColors);
    fields.Optional("bottleneckColor", bottleneckColor);
    fields.Optional("defaultColor", defaultColor);
}

void WorkAreaInfoElement::OnCreate() {
    // Without colours the background keeps its own, and the remainder below never divides by zero.
    // With two colours, the row at sibling index 3 takes colour 1.
    if (!backgroundColors.empty()) {
        const auto row = static_cast<std::size_t>(Object().SiblingIndex());
        background->SetColor(backgroundColors[row % backgroundColors.size()]);
    }
}

void WorkAreaInfoElement::Setup(const Engine::Sprite* sprite, std::string_view name, std::string_view value,
                                std::string_view gain) {
    icon->SetSprite(sprite);
    label->SetText(name);
    UpdateCurrentValue(value);
    UpdateIncreaseValue(gain);
}

void WorkAreaInfoElement::UpdateCurrentValue(std::string_view text) {
    valueText->SetText(text);
}

void WorkAreaInfoElement::UpdateIncreaseValue(std::string_view text) {
    valueIncreaseText->SetText(text);
}

// Switches the label's parent, so whatever else sits under that parent appears and disappears with
// the gain.
void WorkAreaInfoElement::SetValueIncreaseActive(bool active) {
    valueIncreaseText->Object().Parent()->SetActive(active);
}

void WorkAreaInfoElement::SetColor(Engine::Color color) {
    label->SetColor(color);
    valueText->SetColor(color);
}

void WorkAreaInfoElement::SetBoostedColor() {
    SetColor(ColorCollections::WorkerPortrait().Epic().frameColor);
}

void WorkAreaInfo::Describe(Engine::Fields& fields) {
    fields("productionPerSecond", productionPerSecond);
    fields("workLoad", workLoad);
    fields("workCycle", workCycle);
}

void WorkAreaInfo::Setup(const BaseWorkArea& workArea, int nextBalanceIncrease) {
    const IWorkAreaBalance& now = workArea.WorkAreaBalance();
    // The increase can be 0, when the maximum is chosen and no level can be paid. The target is
    // then the present level.
    const int targetLevel = workArea.Level() + nextBalanceIncrease;
    const IWorkAreaBalance& next = *workArea.GetBalance(targetLevel);
    const WorkAreaBoost& boost = workArea.WorkAreaBoost();
    const int workers = workArea.WorkerCount();
    // The levels' gain is what the player will see once they are bought, so it counts whoever they hire.
    const int workersThen = workArea.WorkerCountAt(targetLevel);
    // Both rates use the same boost and research, so their difference comes only from the balance
    // row and the crew.
    const auto rateOf = [&](const IWorkAreaBalance& row, int crew) {
        return row.GetBoostedTechPerSecond(crew, boost, workArea.HangarResearchInfo(), workArea.GlobalResearchInfo());
    };
    const Number rate = rateOf(now, workers);
    const Number load = now.GetTotalCapacity(workers);

    productionPerSecond->UpdateCurrentValue(rate.ToNiceString(false) + "/s");
    // Shows the difference and not the new rate: 120 now and 150 after the purchase gives a gain
    // of 30.
    productionPerSecond->UpdateIncreaseValue((rateOf(next, workersThen) - rate).ToNiceString(false) + "/s");
    workLoad->UpdateCurrentValue(load.ToNiceString(false));
    workLoad->UpdateIncreaseValue((next.GetTotalCapacity(workersThen) - load).ToNiceString(false));
    workCycle->UpdateCurrentValue(Engine::ToText(CycleSeconds(workArea), "N1") + "s");
    // The cycle is worked out for the present level only, so there is no gain to show.
    workCycle->SetValueIncreaseActive(false);

    // The load row is not marked, as its figure is computed without the boost.
    MarkBoosted(*productionPerSecond, boost.IsAnyActiveAffectingTotalProduction());
    MarkBoosted(*workCycle, boost.IsAnyMoveSpeedBoostActive() || boost.IsAnyWorkBoostActive());
}
