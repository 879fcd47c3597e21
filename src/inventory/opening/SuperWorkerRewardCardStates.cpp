/*
 * Animates the stages of a leader's full card, most of them through CountUp(), which feeds a
 * rising number to a callback once a frame. The leader and the wallet already include the prize,
 * so each counting stage works back to a starting value and rises to the present one. Animate()
 * reads its figures and sets fixed texts when called, and the returned routine does the counting;
 * its callbacks use the state's labels, so the state must outlive it.
 */
#include "inventory/opening/SuperWorkerRewardCardStates.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/text/NumberFormatter.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/SuperWorkerView.h"
#include "production/Player.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(SuperWorkerRewardCardStateInProgress);
ENGINE_REGISTER(SuperWorkerRewardCardStateComplete);
ENGINE_REGISTER(SuperWorkerRewardCardStateMaxLevel);
ENGINE_REGISTER(SuperWorkerRewardCardStateHardCurrency);

namespace {

/// Shows a rising amount once a frame, for as long as `show` returns true.
Engine::Routine CountUp(int from, int to, float duration, std::function<bool(double)> show) {
    // The time is tested before the frame is added, so the pass that overshoots still runs,
    // clamped to `to`. Counting 10 to 26 over 0.8 seconds in frames of 0.5 shows 20, then 26.
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Engine::Time::Delta();
        if (!show(std::lerp(from, to, Engine::Clamp01(elapsed / duration)))) {
            // Leaves without waiting a frame, so the next stage can follow at once.
            break;
        }
        co_await Engine::NextFrame();
    }
}

std::string ProgressText(double count, int goal) {
    return Engine::Format("{0}/{1}", Engine::ToInt(count), goal);
}

} // namespace

void SuperWorkerRewardCardStateInProgress::Describe(Engine::Fields& fields) {
    fields("slider", slider);
    fields("blueFillBarText", blueFillBarText);
}

Engine::Routine SuperWorkerRewardCardStateInProgress::Animate(SuperWorkerView worker, int totalEarned) {
    const int owned = worker.CurrentCardAmountCapped();
    const int goal = worker.GoalCardAmount();
    // With 40 cards of 50, 15 of them new, the bar runs from 25 to 40. With 60, 30 of them new, it
    // runs from 30 and stops on reaching 50. A leader who had 50 or more before stops on the first
    // call.
    return CountUp(std::max(0, owned - totalEarned), owned, PROGRESS_BAR_ANIMATION_DURATION,
                   [this, goal](double count) {
                       slider->SetValue(static_cast<float>(count / goal));
                       blueFillBarText->SetText(ProgressText(count, goal));
                       return count < goal;
                   });
}

void SuperWorkerRewardCardStateComplete::Describe(Engine::Fields& fields) {
    fields("greenFillBarText", greenFillBarText);
    fields("levelUpReadyText", levelUpReadyText);
}

Engine::Routine SuperWorkerRewardCardStateComplete::Animate(SuperWorkerView worker, int totalEarned) {
    using namespace ScriptLocalization;
    levelUpReadyText->SetText(worker.IsUnlocked() ? Main::crates_upgrade_available() : Main::crates_ready_unlock());

    const int owned = worker.CurrentCardAmountCapped();
    const int goal = worker.GoalCardAmount();
    // At the cap, cards may have been cut off, so subtracting the prize would not give the old
    // count; the number then stands still for the whole duration.
    const int before = owned < worker.MaxCardAmount() ? owned - totalEarned : owned;
    // Starts no lower than the goal, where the previous stage stopped. With a goal of 50 and 80
    // owned, 20 new cards count from 60 and 50 new ones from 50.
    return CountUp(std::max(before, goal), owned, PROGRESS_BAR_ANIMATION_DURATION, [this, goal](double count) {
        greenFillBarText->SetText(ProgressText(count, goal));
        return true;
    });
}

void SuperWorkerRewardCardStateMaxLevel::Describe(Engine::Fields& fields) {
    fields("yellowFillBarText", yellowFillBarText);
}

Engine::Routine SuperWorkerRewardCardStateMaxLevel::Animate(SuperWorkerView, int) {
    yellowFillBarText->SetText("MAX");
    // Nothing counts here; the wait keeps the text on show before a payout stage can replace it.
    co_await Engine::Seconds(PROGRESS_BAR_ANIMATION_DURATION);
}

void SuperWorkerRewardCardStateHardCurrency::Describe(Engine::Fields& fields) {
    fields("currentHardCurrencyText", currentHardCurrencyText);
    fields("extraCashText", extraCashText);
}

Engine::Routine SuperWorkerRewardCardStateHardCurrency::Animate(SuperWorkerView worker, int totalEarned) {
    // Takes the uncapped count, as the capped one would hide the surplus.
    const int extra =
        SuperWorkerManager::GetExceedingCardReward(worker.MaxCardAmount(), worker.CurrentCardAmount(), totalEarned);
    extraCashText->SetText(
        Engine::Format(ScriptLocalization::Main::crates_extra_cash(), NumberFormatter::ToSpacedThousandString(extra)));

    const int wallet = GameSession::Current()->Player().HardCurrencyWallet().Current();
    // The wallet holds the payout already: with 1200 in it and 50 extra, the label runs from 1150
    // to 1200.
    return CountUp(wallet - extra, wallet, PROGRESS_BAR_ANIMATION_DURATION, [this](double amount) {
        currentHardCurrencyText->SetText(NumberFormatter::ToSpacedThousandString(Engine::ToInt(amount)));
        return true;
    });
}
