/*
 * Fills the bar between the previous and the next boost level and names the reward ahead. Setup
 * does it all in one pass from the area's balance row and keeps nothing, so it must be called
 * again when the level or the chosen amount changes.
 */
#include "production/screens/upgrade/UpgradeUIBoost.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "production/areas/BaseWorkArea.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/localization/LocalizedText.h"

ENGINE_REGISTER(UpgradeUIBoost);

namespace {

const StaticLocalizedText NextBoostLevelString("Main/upgrade_ui_level_milestone");
const StaticLocalizedText MaxString("Main/main_ui_fuel_max");

} // namespace

void UpgradeUIBoost::Describe(Engine::Fields& fields) {
    fields("boostGoal", boostGoal);
    fields("bonusText", bonusText);
    fields("nextBoostLevel", nextBoostLevel);
    fields("bonusIcon", bonusIcon);
    fields("hardCurrencyIcon", hardCurrencyIcon);
    fields("additionalWorkerIcon", additionalWorkerIcon);
}

void UpgradeUIBoost::Setup(const BaseWorkArea& area, int levels) {
    bonusIcon->SetActive(!area.IsMaxLevel());
    nextBoostLevel->SetActive(!area.IsMaxLevel());
    // Returns before any milestone arithmetic, with both sliders full.
    if (area.IsMaxLevel()) {
        boostGoal->UpdateSlider(1);
        boostGoal->UpdatePreviewSlider(1);
        bonusText->SetText(MaxString.Value());
        return;
    }

    const IWorkAreaBalance& row = area.WorkAreaBalance();
    const int level = area.Level();
    // With boosts at 10 and 25, level 13 fills 3/15 = 0.2, and 5 more levels preview 8/15, about
    // 0.53. A purchase past 25 gives more than 1, passed on unclamped.
    const auto fillAt = [&row](int reached) {
        return static_cast<float>(reached - row.PreviousBoostLevel()) /
               static_cast<float>(row.NextBoostLevel() - row.PreviousBoostLevel());
    };
    boostGoal->UpdateSlider(fillAt(level));
    boostGoal->UpdatePreviewSlider(fillAt(level + levels));
    nextBoostLevel->SetText(NextBoostLevelString.Format(row.NextBoostLevel()));

    // Looks at least as far as the next milestone: from 13, buying 5 still counts rewards up to
    // 25, buying 50 up to 63. The present level's own entry is left out, as it is already reached.
    const int rewardLevel = std::max(row.NextBoostLevel(), level + levels);
    const auto workerGain = std::ranges::count_if(row.WorkerCountIncreaseLevels(),
                                                  [&](int entry) { return level < entry && entry <= rewardLevel; });
    bonusIcon->SetSprite(workerGain > 0 ? additionalWorkerIcon : hardCurrencyIcon);
    bonusText->SetText("+" + NumberFormatter::ToSpacedThousandString(
                                 workerGain > 0 ? workerGain : area.GetHardCurrencyRewardAmount(rewardLevel)));
}
