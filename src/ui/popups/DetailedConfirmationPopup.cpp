/*
 * Asks for confirmation of a purchase with a price. DetailedConfirmationPopupUI is the entry
 * point: it activates itself and the popup, and passes on the name, the action and the cost. It
 * checks the price before the popup is set up and swaps the action if the player cannot pay, so
 * the popup itself needs no knowledge of that case.
 */
#include "ui/popups/DetailedConfirmationPopup.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "production/screens/currency/CurrencyButton.h"
#include "production/screens/currency/NoMoneyState.h"
#include "ui/hud/PersistentUI.h"

// DetailedConfirmationPopup is not registered, as its pure virtual Setup() makes it abstract.
ENGINE_REGISTER(DetailedConfirmationPopupUI);

void DetailedConfirmationPopup::Describe(Engine::Fields& fields) {
    ConfirmationPopup::Describe(fields);
    fields.Optional("elementNameText", elementNameText);
    fields("currencyButton", currencyButton);
}

void DetailedConfirmationPopup::OnCreate() {
    ConfirmationPopup::OnCreate();
    // The popup must survive closing, because DetailedConfirmationPopupUI keeps a reference to it
    // for the next Setup().
    SetDestroyOnClose(false);
}

void DetailedConfirmationPopup::SetupCurrency(const Currency& cost) {
    currencyButton->Setup(cost);
}

void DetailedConfirmationPopupUI::Describe(Engine::Fields& fields) {
    fields("confirmationPopup", confirmationPopup);
}

void DetailedConfirmationPopupUI::Setup(const std::string& elementName, std::function<void()> onConfirm,
                                        const Currency& confirmCost) {
    // Kept as a copy because ShowNoMoney() needs the currency type later, when the player
    // confirms.
    currentCost = confirmCost;
    SetActive(true);
    // Whether the price can be paid is decided here, on opening, and not tested again on
    // confirming. The caller's action is dropped if it cannot.
    if (!confirmCost.CanSpend()) {
        onConfirm = Engine::WhileAlive(this, [this] { ShowNoMoney(); });
    }
    confirmationPopup->SetActive(true);
    confirmationPopup->Setup(elementName, std::move(onConfirm), confirmCost);
}

void DetailedConfirmationPopupUI::ShowNoMoney() {
    confirmationPopup->Close();
    GameSession::Current()->PersistentUI()->GetNoMoneyState(currentCost->Type())->SetActive(true);
}
