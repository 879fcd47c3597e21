/*
 * Asks for confirmation of a price, or shows the not-enough popup when the price cannot be paid.
 * ShowConfirmation evaluates the cost, picks one of the two and hands the callbacks to it.
 * BuyState then calls the cost function in every Tick, and empties each callback before running
 * it, so that neither runs twice.
 */
#include "production/screens/currency/CurrencyConfirmationUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "production/screens/currency/CurrencyButton.h"
#include "production/screens/currency/NoMoneyState.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(BuyState);
ENGINE_REGISTER(CurrencyConfirmationUI);

void BuyState::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("confirmationTitle", confirmationTitle);
    fields("confirmationBody", confirmationBody);
    fields("currencyButton", currencyButton);
    fields("cancelButton", cancelButton);
}

void BuyState::OnCreate() {
    ConfirmationButton()->OnClick.Add(this, &BuyState::Confirm);
    cancelButton->OnClick.Add(this, &BuyState::Close);
}

void BuyState::Setup(std::string_view title, std::string_view body, std::function<Currency()> cost,
                     std::function<void()> onConfirm, std::function<void()> onCancel) {
    costFn = std::move(cost);
    confirmationCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    confirmationTitle->SetText(title);
    confirmationBody->SetText(body);
    // Setup calls the cost function at once, so it must not be empty: an empty std::function
    // throws. Title and body are only set here, while the price is renewed in Tick.
    currencyButton->Setup(costFn());
}

Engine::Ref<Engine::Button> BuyState::ConfirmationButton() const {
    return currencyButton->Button();
}

void BuyState::Tick() {
    // Ticks that come before the first Setup find no cost function.
    if (costFn) {
        currencyButton->UpdatePriceText(costFn());
    }
}

void BuyState::Confirm() {
    // Dropped before Close, so that OnClosed finds nothing to cancel after a confirmation.
    cancelCallback = nullptr;
    if (const auto confirm = std::exchange(confirmationCallback, nullptr)) {
        confirm();
    }
    Close();
}

void BuyState::OnClosed() {
    // Taken out before the base class closes and run after it, so the callback may call Setup
    // again without its new cancel action being wiped.
    const auto cancel = std::exchange(cancelCallback, nullptr);
    CloseableUI::OnClosed();
    if (cancel) {
        cancel();
    }
}

void CurrencyConfirmationUI::Describe(Engine::Fields& fields) {
    fields("buyState", buyState);
}

void CurrencyConfirmationUI::ShowConfirmation(std::string_view title, std::string_view body,
                                              std::function<Currency()> costFn,
                                              std::function<void()> confirmationCallback,
                                              std::function<void()> cancelCallback,
                                              std::function<void()> noMoneyCallback) {
    // Kept as a value because costFn is moved away below, and the else branch still needs the
    // currency's type.
    const Currency cost = costFn();
    if (cost.CanSpend()) {
        buyState->Setup(title, body, std::move(costFn), std::move(confirmationCallback), std::move(cancelCallback));
        buyState->SetActive(true);
    } else {
        buyState->SetActive(false);
        const auto notEnough = GameSession::Current()->PersistentUI()->GetNoMoneyState(cost.Type());
        // The popup's button runs noMoneyCallback; closing it in another way runs the same
        // cancelCallback that BuyState would have had.
        notEnough->Setup(std::move(noMoneyCallback), std::move(cancelCallback));
        notEnough->SetActive(true);
    }
    SetActive(true);
}
