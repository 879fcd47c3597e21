/*
 * Holds the steps that entries sold for game currency share. A tap is reported and passed to the
 * subclass's PurchaseItem(), which can open a popup through AskToConfirm(); the popup's button
 * then leads to ConfirmPurchase(), where the subclass combines the paying, reporting and saving
 * helpers. The price given to SetupPrice() is the one shown, confirmed and spent by
 * PayFromPopup().
 */
#include "store/shop/ItemIAP.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/text/Strings.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/shop/IAPShopUI.h"

void ItemIAP::Describe(Engine::Fields& fields) {
    fields("itemName", itemName);
    fields("price", price);
    fields("currencyIcon", currencyIcon);
}

void ItemIAP::OnClick() {
    AnalyticsManager::ShopItemClick(Id());
    PurchaseItem();
}

void ItemIAP::SetupName(std::string_view name) {
    itemName->SetText(StringUtils::ToTitleCase(name));
}

void ItemIAP::SetupPrice(const Currency& newPrice) {
    shownPrice = newPrice;
    currencyIcon->SetSprite(newPrice.UIInfo().icon);
    price->SetText(NumberFormatter::ToSpacedThousandString(newPrice.IntValue()));
}

bool ItemIAP::PayFromPopup() const {
    // Uses the popup shown last, so a popup must have been opened before this is called.
    return shownPrice.Spend(Confirmation().ActiveState()->ConfirmationButtonPosition());
}

void ItemIAP::ReportSpending(const Currency& spent, HardCurrencySpentSource hardSource,
                             AdCurrencySpentSource adSource) {
    // Only ad and hard currency have a spending report; for any other type, such as soft currency,
    // nothing is sent.
    if (spent.Type() == CurrencyType::Ad) {
        AnalyticsManager::AdCurrencySpent(adSource, spent.IntValue());
    } else if (spent.Type() == CurrencyType::Hard) {
        AnalyticsManager::HardCurrencySpent(hardSource, spent.IntValue());
    }
}

void ItemIAP::ReportItemEarned() const {
    AnalyticsManager::ItemEarned(Id(), ItemSource::Shop);
    AnalyticsManager::ItemTransactionResult(Id(), shownPrice.Type());
}

void ItemIAP::SavePurchase() const {
    // The purchase is counted before saving, so that the save includes it.
    GameSession::Current()->IAPManager()->BuyItem(Id());
    GameSession::Current()->Save(true);
}

IAPShopCurrencyConfirmation& ItemIAP::Confirmation() {
    return *GameSession::Current()->IAPManager()->ShopUI()->IAPShopHardCurrencyConfirmation();
}
