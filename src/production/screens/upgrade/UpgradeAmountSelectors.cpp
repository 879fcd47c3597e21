/*
 * Lets the player choose how many levels to buy at once, with one cycling button or a group of
 * toggles. Both share a base that holds the work area, rewrites the caption when the coins change
 * and raises OnUpgradeAmountChanged for a new choice. Setup has to supply the work area before any
 * caption can be written.
 */
#include "production/screens/upgrade/UpgradeAmountSelectors.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "ui/localization/LocalizedText.h"
#include "ui/toggles/ObservableToggleGroup.h"

ENGINE_REGISTER(UpgradeAmountSelector);
ENGINE_REGISTER(UpgradeAmountSelectorMultiple);

namespace {

// MAX_AMOUNT is a marker, not a number to display: UpdateCaption compares with it and shows the
// work area's maximum instead.
constexpr std::array Amounts{1, 10, 50, IUpgradeAmountSelector::MAX_AMOUNT};
const StaticLocalizedText MaximumUpgradeText("Main/upgrade_ui_max_level_up");

} // namespace

void IUpgradeAmountSelector::Setup(BaseWorkArea& area) {
    workArea = area;
    EvaluateMaxAmount();
}

void IUpgradeAmountSelector::OnActivate() {
    if (const auto session = GameSession::Current()) {
        // Followed only while active; OnDeactivate takes the listener off again.
        session->Player().SoftCurrencyWallet().OnChange.Add(this, &IUpgradeAmountSelector::EvaluateMaxAmount);
    }
}

void IUpgradeAmountSelector::OnDeactivate() {
    if (const auto session = GameSession::Current()) {
        session->Player().SoftCurrencyWallet().OnChange.RemoveAll(this);
    }
}

std::string IUpgradeAmountSelector::MaximumCaption() const {
    // Reads workArea unchecked, relying on the test in EvaluateMaxAmount.
    return MaximumUpgradeText.Format(workArea->MaxUpgradeAmount());
}

void IUpgradeAmountSelector::AnnounceAmount() {
    // The caption is renewed before the listeners hear of the amount.
    EvaluateMaxAmount();
    OnUpgradeAmountChanged.Raise(CurrentUpgradeAmount());
}

void IUpgradeAmountSelector::EvaluateMaxAmount() {
    // A coin change may arrive before Setup has given a work area.
    if (workArea) {
        UpdateCaption();
    }
}

void UpgradeAmountSelector::Describe(Engine::Fields& fields) {
    fields("selectorButton", selectorButton);
    fields("buttonText", buttonText);
}

void UpgradeAmountSelector::OnCreate() {
    selectorButton->OnClick.Add(this, &UpgradeAmountSelector::NextUpgradeAmount);
}

int UpgradeAmountSelector::CurrentUpgradeAmount() const {
    return Amounts.at(currentIndex);
}

void UpgradeAmountSelector::SetInteractable(bool active) {
    selectorButton->SetInteractable(active);
}

void UpgradeAmountSelector::UpdateCaption() {
    const int amount = CurrentUpgradeAmount();
    // An amount of 10 reads "10x".
    buttonText->SetText(amount == MAX_AMOUNT ? MaximumCaption() : Engine::Format("{0}x", amount));
}

void UpgradeAmountSelector::NextUpgradeAmount() {
    // Wraps around: from index 3, (3 + 1) % 4 is 0, so the maximum is followed by 1. This keeps
    // the index valid for Amounts.
    currentIndex = (currentIndex + 1) % Amounts.size();
    AnnounceAmount();
}

void UpgradeAmountSelectorMultiple::Describe(Engine::Fields& fields) {
    fields("upgradeToggle", upgradeToggle);
    fields("maxButtonText", maxButtonText);
}

void UpgradeAmountSelectorMultiple::OnCreate() {
    upgradeToggle->OnToggleChange.Add(this, [this] { AnnounceAmount(); });
}

void UpgradeAmountSelectorMultiple::Setup(BaseWorkArea& area) {
    IUpgradeAmountSelector::Setup(area);
    // Decided at each Setup, so a selector already set up stays hidden until the next one, even if
    // the launch count is reached meanwhile.
    SetActive(GameSession::Current()->TotalRocketsLaunched() >= RocketsToUnlock);
}

int UpgradeAmountSelectorMultiple::CurrentUpgradeAmount() const {
    const auto toggle = upgradeToggle->ActiveToggle();
    // With no toggle active, the amount falls back to a single level.
    return toggle ? toggle->Value() : 1;
}

void UpgradeAmountSelectorMultiple::SetInteractable(bool active) {
    const auto group = upgradeToggle->Get<Engine::CanvasGroup>();
    // Unlike the single button, the group turns invisible when not interactable, though its object
    // stays active.
    group->SetAlpha(active ? 1 : 0);
    group->SetInteractable(active);
}

void UpgradeAmountSelectorMultiple::UpdateCaption() {
    // Only the maximum depends on the work area, so the other toggles' captions are not touched.
    maxButtonText->SetText(MaximumCaption());
}
