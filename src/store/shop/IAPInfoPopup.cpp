/*
 * Fills the price button of a confirmation popup and holds the callback that its press runs.
 * Setup() stores the callback, draws the price in the style of its currency and leaves the item
 * itself to the subclass's ShowItem().
 */
#include "store/shop/IAPInfoPopup.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "production/wallets/Currency.h"

void IAPInfoPopup::Setup(const std::string& itemId, const Currency& price, std::function<void()> onConfirm) {
    confirmationCallback = std::move(onConfirm);
    SetCost(price);
    ShowItem(itemId);
}

void IAPInfoPopup::Confirm() {
    // Taking the callback out before calling it makes it run once at most: a second press finds
    // null and only closes the popup.
    if (const auto callback = std::exchange(confirmationCallback, nullptr)) {
        callback();
    }
    // Closes after the callback, because a purchase may still ask for the confirmation button's
    // position while it pays.
    Close();
}

Engine::Vec2 IAPInfoPopup::ConfirmationButtonPosition() const {
    return confirmationButton->Object().Position();
}

void IAPInfoPopup::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("cost", cost);
    fields("currencyIcon", currencyIcon);
    fields("confirmationButton", confirmationButton);
    fields("background", background);
    fields("rays", rays);
}

void IAPInfoPopup::OnCreate() {
    confirmationButton->OnClick.Add(this, &IAPInfoPopup::Confirm);
}

void IAPInfoPopup::SetBackdrop(Engine::Color backgroundColor, Engine::Color raysColor) {
    background->SetColor(backgroundColor);
    rays->SetColor(raysColor);
}

void IAPInfoPopup::SetCost(const Currency& price) {
    const CurrencyUIInfo& looks = price.UIInfo();
    cost->SetText(NumberFormatter::ToSpacedThousandString(price.IntValue()));
    cost->SetStyle(looks.fontMaterial);
    currencyIcon->SetSprite(looks.icon);
    confirmationButton->GetImage()->SetSprite(looks.button);
}
