/*
 * Counts a number up on a label in steps, each with a bounce. StartStatsBounceRoutine turns both
 * floats into whole billionths, writes the start and the increase, and then waits on two flags
 * between its steps. The clip events bound in Describe set these flags, and so does EndAnimation,
 * after which the count no longer waits for the clips. OnDeactivate clears them for the next
 * showing. Subclasses change the text and the number of steps through two virtual methods.
 */
#include "leaders/detail/SuperWorkerStatsUpgradeInfoUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/text/TimeFormatter.h"

#include <array>
#include <charconv>

ENGINE_REGISTER(StatsUpgradeInfoProduction);
ENGINE_REGISTER(StatsUpgradeInfoWorkCycle);
ENGINE_REGISTER(StatsUpgradeInfoCost);
ENGINE_REGISTER(StatsUpgradeInfoDuration);

namespace {

/// Rounds to a tenth of a percent, halves to even, and then drops the tenths.
int ToWholePercent(std::int64_t billionths) {
    // A tenth of a percent is 1'000'000 billionths: 0.0296 gives 29.6, rounds to 30 and shows as
    // 3, while 0.0294 rounds to 29 and shows as 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(billionths) / 1'000'000)) / 10;
}

} // namespace

SuperWorkerStatsUpgradeInfoUI::Decimal SuperWorkerStatsUpgradeInfoUI::ToDecimal(float value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, 6);
    double rounded = 0;
    std::from_chars(text.data(), written.ptr, rounded);
    // Far beyond any bonus or duration.
    constexpr double Largest = 1e6;
    // The clamp bounds the product at 1e15, which a 64-bit integer holds; llround would have no
    // defined result beyond its range.
    return std::llround(std::clamp(rounded, -Largest, Largest) * One);
}

void SuperWorkerStatsUpgradeInfoUI::SetShown(bool shown) {
    Object().Parent()->SetActive(shown);
    SetActive(shown);
}

Engine::Routine SuperWorkerStatsUpgradeInfoUI::StartStatsBounceRoutine(float initial, float final, bool hideIncrease) {
    const Decimal initialValue = ToDecimal(initial);
    finalValue = ToDecimal(final);
    const Decimal increase = finalValue - initialValue;
    timesIncreased = GetTimesIncreased(increase, hideIncrease);

    SetShown(true);
    currentValueText->SetText(FormatValue(initialValue));
    increaseText->SetText(FormatValue(std::abs(increase)));
    increaseText->Object().Parent()->SetActive(timesIncreased != 0);
    co_await Engine::Until([this] { return isInPosition; });

    for (int step = 1; step <= timesIncreased; ++step) {
        const double share = static_cast<double>(step) / timesIncreased;
        // Each step is worked out from the start, so no rounding error adds up and the last, with
        // a share of 1, lands on finalValue. From 0.10 to 0.13 the label reads 11%, 12% and 13%.
        currentValueText->SetText(FormatValue(initialValue + std::llround(static_cast<double>(increase) * share)));
        Get<Engine::Animator>()->SetTrigger(BOUNCE_TRIGGER);
        co_await Engine::Until([this] { return isReadyToBounce; });
    }
}

void SuperWorkerStatsUpgradeInfoUI::EndAnimation() {
    Get<Engine::Animator>()->Play(ANIM_STATE_NAME_MOVE, 1);
    currentValueText->SetText(FormatValue(finalValue));
    // Both flags are set by hand, so that a count waiting for either clip event goes on.
    isInPosition = isReadyToBounce = true;
}

std::string SuperWorkerStatsUpgradeInfoUI::FormatValue(Decimal value) const {
    return Engine::Format("{0:N0}%", ToWholePercent(value));
}

int SuperWorkerStatsUpgradeInfoUI::GetTimesIncreased(Decimal increase, bool hideIncrease) const {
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

std::string StatsUpgradeInfoCost::FormatValue(Decimal value) const {
    // The row's current value and its increase both pass through here, so both carry the minus
    // sign.
    return "-" + SuperWorkerStatsUpgradeInfoUI::FormatValue(value);
}

std::string StatsUpgradeInfoDuration::FormatValue(Decimal value) const {
    return TimeFormatter::FormatSingleUnit(static_cast<double>(value) / One);
}
