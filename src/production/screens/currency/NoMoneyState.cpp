/*
 * Runs the popup for a currency that has run short. Setup stores the two callbacks, OnActivate
 * captions the button, and then either Confirm or OnClosed uses one callback and drops the other.
 * The hard currency variant changes the caption and goes on to the store if it may be opened.
 */
#include "production/screens/currency/NoMoneyState.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "store/purchases/IAPManager.h"
#include "store/shop/IAPShopButton.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(NoHardCurrencyState);
ENGINE_REGISTER(NoAdCurrencyState);
ENGINE_REGISTER(NoSkillCurrencyState);

namespace {

/// Not while a tutorial step has locked the tabs, which are the only way out again.
bool IsStoreOpen() {
    // Tells whether the store may be opened, not whether it is on screen.
    const GameSession& session = *GameSession::Current();
    return session.Tutorial()->IsStepComplete(TutorialSequenceId::Main, TutorialStepId::UseBattery) &&
           session.PersistentUI()->CommandTableUI()->ShopButton()->Interactable();
}

} // namespace

void NoMoneyState::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("confirmationButton", confirmationButton);
}

void NoMoneyState::OnCreate() {
    confirmationButton->OnClick.Add(this, &NoMoneyState::Confirm);
}

void NoMoneyState::OnActivate() {
    CloseableUI::OnActivate();
    // Chosen at each activation, because the tutorial may have moved on since the popup was last
    // shown.
    confirmationButton->GetInChildren<Engine::Label>()->SetTerm(ConfirmationTerm());
}

void NoMoneyState::Setup(std::function<void()> onConfirm, std::function<void()> onCancel) {
    onConfirmCallback = std::move(onConfirm);
    onCancelCallback = std::move(onCancel);
}

void NoMoneyState::Confirm() {
    // Dropped before Close, so that a tap does not count as a cancellation too.
    onCancelCallback = nullptr;
    if (const auto confirm = std::exchange(onConfirmCallback, nullptr)) {
        confirm();
    }
    Close();
}

void NoMoneyState::OnClosed() {
    // Closing without a tap also releases the unused confirm action and whatever it captured.
    onConfirmCallback = nullptr;
    const auto cancel = std::exchange(onCancelCallback, nullptr);
    CloseableUI::OnClosed();
    if (cancel) {
        cancel();
    }
}

std::string_view NoHardCurrencyState::ConfirmationTerm() const {
    return IsStoreOpen() ? "Main/no_credits_popup_shop_button" : NoMoneyState::ConfirmationTerm();
}

void NoHardCurrencyState::Confirm() {
    // The callback runs and the popup closes before the store opens. IsStoreOpen is then asked
    // afresh, not taken from the caption.
    NoMoneyState::Confirm();
    if (IsStoreOpen()) {
        GameSession::Current()->IAPManager()->Open(IAPCategories::HardCurrency);
    }
}
