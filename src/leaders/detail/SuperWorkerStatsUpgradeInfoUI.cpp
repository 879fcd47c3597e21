#include "leaders/detail/SuperWorkerStatsUpgradeInfoUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/text/TimeFormatter.h"

ENGINE_REGISTER(StatsUpgradeInfoProduction);
ENGINE_REGISTER(StatsUpgradeInfoWorkCycle);
ENGINE_REGISTER(StatsUpgradeInfoCost);
ENGINE_REGISTER(StatsUpgradeInfoDuration);

namespace {

/// Rounds to a tenth of a percent, halves to even, and then drops the tenths.
int ToWholePercent(std::int64_t millionths) {
    return static_cast<int>(std::nearbyint(static_cast<double>(millionths) / 1000)) / 10;
}

} // namespace

void SuperWorkerStatsUpgradeInfoUI::SetShown(bool shown) {
    Object().Parent()->SetActive(shown);
    SetActive(shown);
}

Engine::Routine SuperWorkerStatsUpgradeInfoUI::StartStatsBounceRoutine(float initial, float final, bool hideIncrease) {
    const Millionths initialValue = std::llround(double{initial} * One);
    finalValue = std::llround(double{final} * One);
    const Millionths increase = finalValue - initialValue;
    const int steps = GetTimesIncreased(increase, hideIncrease);

    SetShown(true);
    currentValueText->SetText(FormatValue(initialValue));
    increaseText->SetText(FormatValue(std::abs(increase)));
    increaseText->Object().Parent()->SetActive(steps != 0);
    co_await Engine::Until([this] { return isInPosition; });

    for (int step = 1; step <= steps; ++step) {
        currentValueText->SetText(FormatValue(initialValue + increase * step / steps));
        Get<Engine::Animator>()->SetTrigger(BOUNCE_TRIGGER);
        co_await Engine::Until([this] { return isReadyToBounce; });
    }
}

void SuperWorkerStatsUpgradeInfoUI::EndAnimation() {
    Get<Engine::Animator>()->Play(ANIM_STATE_NAME_MOVE, 1);
    currentValueText->SetText(FormatValue(finalValue));
    isInPosition = isReadyToBounce = true;
}

std::string SuperWorkerStatsUpgradeInfoUI::FormatValue(Millionths value) const {
    return Engine::Format("{0:N0}%", ToWholePercent(value));
}

int SuperWorkerStatsUpgradeInfoUI::GetTimesIncreased(Millionths increase, bool hideIncrease) const {
    return hideIncrease ? 0 : ToWholePercent(increase);
}

void SuperWorkerStatsUpgradeInfoUI::Describe(Engine::Fields& fields) {
    fields("currentValueText", currentValueText);
    fields("increaseText", increaseText);
    fields.Action("HandleShowAnimationEnd", this, [](auto* row) { row->isInPosition = true; });
    fields.Action("HandleAnimationBounceEnd", this, [](auto* row) { row->isReadyToBounce = true; });
}

void SuperWorkerStatsUpgradeInfoUI::OnDeactivate() {
    isInPosition = isReadyToBounce = false;
}

std::string StatsUpgradeInfoCost::FormatValue(Millionths value) const {
    return "-" + SuperWorkerStatsUpgradeInfoUI::FormatValue(value);
}

std::string StatsUpgradeInfoDuration::FormatValue(Millionths value) const {
    return TimeFormatter::FormatSingleUnit(static_cast<double>(value) / One);
}
