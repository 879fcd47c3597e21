/*
 * Binds the panel to one work area at a time and redraws it from that area's present state. Setup
 * rebinds everything, and a change of target in the switcher comes back through it. Between Setup
 * and OnClosed, events from the amount selector, the coins, the area and the leader's boosts lead
 * to Refresh or to the lighter HandleMoneyChanged. Both work out the amount through
 * CurrentUpgradeAmount, so button, price and preview follow the same choice.
 */
#include "production/screens/upgrade/UpgradeUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "leaders/SuperWorker.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/upgrade/UpgradeAmountSelectors.h"
#include "production/screens/upgrade/UpgradeUIBoost.h"
#include "production/screens/upgrade/WorkAreaInfo.h"
#include "production/screens/upgrade/WorkAreaSwitcher.h"
#include "production/screens/world/WorkAreaUIBottleneckIndicator.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/stack/CloseButton.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/widgets/ButtonClickRepeater.h"

ENGINE_REGISTER(UpgradeUI);

namespace {

const StaticLocalizedText CURRENT_LEVEL_TEXT("Main/upgrade_ui_level_abbreviation");
const StaticLocalizedText MAX_LEVEL_TEXT("Main/upgrade_ui_maximum_level");

// Needs a current session, which is why RemoveListeners checks for one before calling this.
SoftCurrencyManager& Coins() {
    return GameSession::Current()->Player().SoftCurrencyWallet();
}

} // namespace

void UpgradeUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("hardCurrencyPivot", hardCurrencyPivot);
    fields("platformName", platformName);
    fields("levelText", levelText);
    fields("areaIcon", areaIcon);
    fields("areaIcons", areaIcons);
    fields("upgradeText", upgradeText);
    fields("upgradeIcon", upgradeIcon);
    fields("nextUpgradeCost", nextUpgradeCost);
    fields("upgradeButton", upgradeButton);
    fields("button", button);
    fields("buttonHighlight", buttonHighlight);
    fields("closeButton", closeButton);
    fields("workAreaSwitcher", workAreaSwitcher);
    fields("upgradeUIBoost", upgradeUIBoost);
    fields("workAreaInfo", workAreaInfo);
    fields("upgradeAmountSelector", upgradeAmountSelector);
}

void UpgradeUI::OnCreate() {
    upgradeButton->OnClick.Add(this, &UpgradeUI::Upgrade);
    button->OnClick.Add(this, &UpgradeUI::Upgrade);
    button->OnRepeatClick.Add(this, &UpgradeUI::Upgrade);
    workAreaSwitcher->OnTargetChanged.Add(this, [this](Engine::Ref<BaseWorkArea> area) { Setup(*area); });
}

void UpgradeUI::Setup(BaseWorkArea& workArea) {
    // Must come before currentWorkArea changes, because it unsubscribes from the area still held
    // there. Otherwise the old area would go on refreshing the panel, and a second Setup for the
    // same area would subscribe twice.
    RemoveListeners();
    currentWorkArea = workArea;
    // Only a platform's title has a place for the number.
    platformName->SetText(Engine::Format(WorkstationExtensionMethods::ToLocalizedString(workArea.Workstation()),
                                         workArea.FloorNumber() + 1));
    // at() throws for a workstation without an entry, so the map needs an icon for each kind the
    // panel is opened on.
    areaIcon->SetSprite(areaIcons.at(workArea.Workstation()));
    Refresh();
    upgradeAmountSelector->Setup(workArea);
    workAreaSwitcher->Setup(workArea);
    // Comes last, so nothing the selector raises during its own Setup reaches Refresh.
    AddListeners();
}

void UpgradeUI::Close() {
    if (!lockClose) {
        CloseableUI::Close();
    }
}

// Only the listeners go. The area stays bound, so CurrentWorkArea can still be asked after
// closing.
void UpgradeUI::OnClosed() {
    RemoveListeners();
    CloseableUI::OnClosed();
}

void UpgradeUI::AddListeners() {
    upgradeAmountSelector->OnUpgradeAmountChanged.Add(this, &UpgradeUI::Refresh);
    Coins().OnChange.Add(this, &UpgradeUI::HandleMoneyChanged);
    currentWorkArea->OnLevelUpgrade.Add(this, &UpgradeUI::Refresh);
    currentWorkArea->OnWorkAreaDestroy.Add(this, &UpgradeUI::RemoveListeners);
    // Kept so that removal reaches this same leader, even if the session has another one by then.
    followedLeader = SpaceCenterSession::Current()->SuperWorker();
    followedLeader->BoostManager().OnCooldownStart.Add(this, &UpgradeUI::Refresh);
}

// Can run at any time and more than once: before the first Setup nothing is bound yet, and later
// any of the sources may already be gone. So each one is checked on its own.
void UpgradeUI::RemoveListeners() {
    if (upgradeAmountSelector) {
        upgradeAmountSelector->OnUpgradeAmountChanged.RemoveAll(this);
    }
    if (GameSession::Current()) {
        Coins().OnChange.RemoveAll(this);
    }
    if (currentWorkArea) {
        currentWorkArea->OnLevelUpgrade.RemoveAll(this);
        currentWorkArea->OnWorkAreaDestroy.RemoveAll(this);
    }
    if (followedLeader) {
        followedLeader->BoostManager().OnCooldownStart.RemoveAll(this);
    }
}

// A fixed choice comes back as it is, even when the coins fall short: 10 stays 10, and
// UpdateButton decides whether it can be bought.
int UpgradeUI::CurrentUpgradeAmount() const {
    const int chosen = upgradeAmountSelector->CurrentUpgradeAmount();
    return chosen == IUpgradeAmountSelector::MAX_AMOUNT ? currentWorkArea->MaxUpgradeAmount() : chosen;
}

void UpgradeUI::SetTogglesActive(bool active) {
    upgradeAmountSelector->SetInteractable(active);
}

void UpgradeUI::Upgrade() {
    if (!currentWorkArea) {
        return;
    }
    currentWorkArea->UpgradeFloor(CurrentUpgradeAmount());
    OnUpgradeClick.Raise(CurrentUpgradeAmount());
    PlaySound(&SoundEffectsManager::UpgradeButton);
}

void UpgradeUI::Refresh() {
    levelText->SetText(CURRENT_LEVEL_TEXT.Format(currentWorkArea->Level()));
    UpdateButton();
    ShowPreview();
}

// With 10 chosen, new coins touch only the button. With the maximum chosen and coins growing from
// 3 affordable levels to 4, the preview is redrawn too.
void UpgradeUI::HandleMoneyChanged() {
    UpdateButton();
    // With the maximum chosen, the coins decide how many levels the figures and the bar must show.
    if (CurrentUpgradeAmount() != previewedAmount) {
        ShowPreview();
    }
}

void UpgradeUI::ShowPreview() {
    previewedAmount = CurrentUpgradeAmount();
    workAreaInfo->Setup(*currentWorkArea, previewedAmount);
    // Has to follow Setup, which colours the production row itself and would wipe out the
    // bottleneck colour.
    if (IsBottleneck()) {
        workAreaInfo->EnableBottleneckIndicator();
    }
    upgradeUIBoost->Setup(*currentWorkArea, previewedAmount);
}

void UpgradeUI::UpdateButton() {
    BaseWorkArea& area = *currentWorkArea;
    const bool isMax = area.IsMaxLevel();
    const int amount = CurrentUpgradeAmount();
    // With the maximum chosen and no level affordable, the amount is 0. The price of one level is
    // shown then, while the test for amount > 0 keeps the button off.
    const Number cost = area.GetUpgradeCost(std::max(amount, 1));
    // The whole amount must fit below the cap: at level 95 of 100, a choice of 10 gives 105 and
    // cannot be bought, whatever the coins.
    const bool canBuy =
        amount > 0 && area.Level() + amount <= area.WorkAreaBalance().MaxLevel() && Coins().CanSpend(cost);

    upgradeText->SetActive(!isMax);
    upgradeIcon->SetActive(!isMax);
    nextUpgradeCost->SetText(isMax ? MAX_LEVEL_TEXT.Value() : cost.ToNiceString());
    upgradeButton->SetInteractable(canBuy);
    buttonHighlight->SetActive(canBuy);
}

bool UpgradeUI::IsBottleneck() const {
    return WorkAreaUIBottleneckIndicator::AreBottlenecksUnlocked() &&
           WorkAreaUIBottleneckIndicator::IsShownOver(*currentWorkArea);
}
