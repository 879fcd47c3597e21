/*
 * Shows a leader's progress towards the next level as a bar with text, and gives a leader at the
 * top level a look of its own. Below that level the values go to the base class's slider, and the
 * overrides for complete and in-progress add or remove the badge and highlight.
 */
#include "leaders/collection/WorkerCardFillBar.h"

#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Sprite.h"
#include "leaders/SuperWorkerView.h"

ENGINE_REGISTER(WorkerCardFillBar);

void WorkerCardFillBar::ShowCardsOf(const SuperWorkerView& leader) {
    // Checked first, as a leader at the top level has no next goal to measure against.
    if (leader.IsMaxLevel()) {
        SetAsMaxLevel();
    } else {
        UpdateSlider(static_cast<float>(leader.CurrentCardAmountCapped()), static_cast<float>(leader.GoalCardAmount()));
    }
}

void WorkerCardFillBar::SetAsComplete() {
    TextContinuousFillBarUI::SetAsComplete();
    upgradeReadyBadge->SetActive(true);
    highlight->SetActive(true);
}

void WorkerCardFillBar::SetAsInProgress() {
    TextContinuousFillBarUI::SetAsInProgress();
    upgradeReadyBadge->SetActive(false);
    highlight->SetActive(false);
}

void WorkerCardFillBar::SetAsMaxLevel() {
    // Value and goal are equal, which fills the bar. Text, sprite and style are set after it, so
    // that the top-level look has the last word.
    UpdateSlider(1, 1);
    OverrideText(Engine::Localization::Translate("Main/main_ui_fuel_max"));
    UpdateSliderSprite(progressBarMaxLevel);
    progressText->SetStyle(fontMaxLevelMaterial);
    // A full bar here doesn't mean an upgrade is waiting, so the badge is taken away.
    upgradeReadyBadge->SetActive(false);
}

void WorkerCardFillBar::Describe(Engine::Fields& fields) {
    TextContinuousFillBarUI::Describe(fields);
    fields("upgradeReadyBadge", upgradeReadyBadge);
    fields("highlight", highlight);
    fields("progressBarMaxLevel", progressBarMaxLevel);
    fields("fontMaxLevelMaterial", fontMaxLevelMaterial);
}
