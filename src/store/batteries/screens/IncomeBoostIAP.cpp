/*
 * Sells one battery from an offer and shows it in a popup for confirmation. Setup fixes the
 * battery and its price, PurchaseItem opens the popup, and ConfirmPurchase takes the payment
 * before ProcessPurchase hands the battery over. The special offer follows the same path and only
 * overrides the price, the title, the reported source and an extra report at the end.
 */
#include "store/batteries/screens/IncomeBoostIAP.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "boosts/icons/IncomeBoostElementUI.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/Mathp.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/offers/IncomeBoostOfferModel.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(IncomeBoostIAP);
ENGINE_REGISTER(IncomeBoostSpecialIAP);
ENGINE_REGISTER(IncomeBoostIAPInfoPopup);

void IncomeBoostIAP::Setup(const IncomeBoostOffer& offer) {
    itemId = offer.productId;
    const IncomeBoostCatalogItem& battery = IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(itemId);
    boostElementUI->Setup(itemId);
    itemName->SetText(battery.Data().FormattedDuration());

    const VirtualCurrencyPrice& prices = battery.virtualCurrencyPrices;
    // Every currency other than Ad is charged at the star credit price.
    const int listPrice = offer.currencyType == CurrencyType::Ad ? prices.adCurrency : prices.starCredits;
    // PriceFor is virtual, so for a special offer the stored price is already the reduced one, and
    // the later spending reports use that amount.
    SetupPrice({PriceFor(listPrice), offer.currencyType});
    EvaluateVisibility();
}

void IncomeBoostIAP::PurchaseItem() {
    AskToConfirm<IncomeBoostIAPInfoPopup>()->SetHeaderName(BatteryLocalization());
}

void IncomeBoostIAP::ConfirmPurchase() {
    // If the payment does not go through, nothing is granted, saved or reported.
    if (PayFromPopup()) {
        ProcessPurchase();
    }
}

void IncomeBoostIAP::Describe(Engine::Fields& fields) {
    ItemIAP::Describe(fields);
    fields("boostElementUI", boostElementUI);
}

// Expects the price to be paid already, and does not check it again.
void IncomeBoostIAP::ProcessPurchase() {
    ReportSpending(Price(), HardCurrencySpentSource::IncomeBoost, AdCurrencySpentSource::IncomeBoost);
    ReportItemEarned();
    IncomeBoostCatalog::Instance().GenerateIncomeBoostItemAndAddToInventory(itemId);
    // Saved only after the battery is in the inventory, so that the save includes what was paid
    // for.
    SavePurchase();
    ItemEarnedFeedback::Current().ShowCatalogItem(itemId, 1);
    AnalyticsManager::BatteryPurchase(itemId, Source());
}

void IncomeBoostSpecialIAP::SetDiscount(float newDiscount) {
    discount = newDiscount;
    // The text takes a percentage: a discount of 0.3 is passed as 30.
    discountText->SetText(Engine::Format(ScriptLocalization::Main::shop_discount(), discount * 100));
}

void IncomeBoostSpecialIAP::Describe(Engine::Fields& fields) {
    IncomeBoostIAP::Describe(fields);
    fields("discountText", discountText);
}

int IncomeBoostSpecialIAP::PriceFor(int listPrice) const {
    // The reduced price is rounded up to a multiple of 5: a list price of 99 at a discount of 0.3
    // gives 69.3, and so 70.
    return Mathp::CeilToMultipleOf5((1 - discount) * static_cast<float>(listPrice));
}

void IncomeBoostSpecialIAP::ProcessPurchase() {
    // The common steps report the purchase with the daily offer as its source, since Source() is
    // overridden. The report below comes on top of that one.
    IncomeBoostIAP::ProcessPurchase();
    AnalyticsManager::DailyBatteryPurchase(Id(), Price().IntValue());
}

void IncomeBoostIAPInfoPopup::SetHeaderName(std::string_view term) {
    boostName->SetTerm(term);
}

void IncomeBoostIAPInfoPopup::Describe(Engine::Fields& fields) {
    IAPInfoPopup::Describe(fields);
    fields("boostName", boostName);
    fields("duration", duration);
    fields("boostSpriteContainer", boostSpriteContainer);
}

void IncomeBoostIAPInfoPopup::ShowItem(const std::string& itemId) {
    const IncomeBoostCatalogItem& battery = IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(itemId);
    ItemSpriteContainerManager::Current().SetItemSprite(battery, *boostSpriteContainer);
    duration->SetText(TimeFormatter::Format(battery.Data().duration));
    // A colour without a palette leaves the popup's backdrop as it was.
    if (const BatteryUIColorPalette* palette = ColorCollections::Battery().GetColorPalette(battery.Data().color)) {
        SetBackdrop(palette->shopBackgroundColor, palette->shopRaysColor);
    }
}
