/*
 * Builds the shop's currency exchange section, its entries and their confirmation popup. The
 * category creates one entry for each configured exchange, and each entry keeps its own copy in
 * data, from which it draws itself and later pays out. The popup receives only the item id and
 * looks the exchange up again in the settings in force. After confirmation the entry charges, pays
 * out, reports, saves and shows the reward, in that order.
 */
#include "store/shop/entries/CurrencyExchangeIAP.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/TimeFormatter.h"
#include "gamedata/colors/ColorCollections.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(CurrencyExchangeIAP);
ENGINE_REGISTER(ExchangeCurrencyIAPInfoPopup);
ENGINE_REGISTER(CurrencyExchangeCategory);

void CurrencyExchangeIAP::Setup(const CurrencyExchange& exchange) {
    // Stored first, because ShowPayout() reads the exchange from data.
    data = exchange;
    ShowPayout();

    const CurrencyUIColorPalette& palette = ColorCollections::Currency().GetColor(exchange.payoutType);
    background->SetColor(palette.shopOutlineColor);
    outline->SetColor(palette.shopOutlineColor);
    raysBackground->SetColor(palette.shopBackgroundColor);
    rays->SetColor(palette.shopRaysColor);
    priceBackground->SetColor(palette.shopTextBoxColor);
    priceBackgroundFix->SetColor(palette.shopTextBoxColor);

    ItemSpriteContainerManager::Current().SetCurrencySprite(exchange.Reward(), *boostPortraitContainer);
    SetupPrice(exchange.Price());
    EvaluateVisibility();
}

void CurrencyExchangeIAP::PurchaseItem() {
    AskToConfirm<ExchangeCurrencyIAPInfoPopup>();
}

void CurrencyExchangeIAP::ConfirmPurchase() {
    // Both amounts are made absolute before anything is spent, so the payout is settled before the
    // wallet changes.
    const Currency charge = Price().AsAbsolute();
    const Currency payout = data.value().Reward().AsAbsolute();
    // If the payment fails, the method ends here: nothing is granted, reported, counted or saved.
    if (!charge.Spend()) {
        return;
    }
    payout.Earn(CurrencyEarnSource::IAPShop);
    ReportSpending(charge, HardCurrencySpentSource::Exchange, AdCurrencySpentSource::Exchange);
    AnalyticsManager::ItemTransactionResult(Id(), charge.Type());
    AnalyticsManager::CurrencyExchangeResult(Id(), charge.Type(), payout.Type());
    // Comes after both the charge and the payout, so that one save holds the two together.
    SavePurchase();
    ItemEarnedFeedback::Current().ShowCurrency(payout);
}

void CurrencyExchangeIAP::Describe(Engine::Fields& fields) {
    ItemIAP::Describe(fields);
    fields("boostPortraitContainer", boostPortraitContainer);
    fields("outline", outline);
    fields("background", background);
    fields("priceBackground", priceBackground);
    fields("priceBackgroundFix", priceBackgroundFix);
    fields("raysBackground", raysBackground);
    fields("rays", rays);
    fields("amount", amount);
}

void CurrencyExchangeIAP::OnActivate() {
    // Coins follow the player's income, which has grown since the last visit.
    if (data) {
        ShowPayout();
    }
}

// Needs data to be set. A coin payout is stored as seconds of income: a payoutAmount of 7200 means
// two hours' worth, so the amount label shows the time while the name label shows the coins it
// comes to now. For other currencies the amount label shows the currency's name instead.
void CurrencyExchangeIAP::ShowPayout() {
    const Currency reward = data->Reward();
    amount->SetText(reward.Type() == CurrencyType::Soft
                        ? TimeFormatter::FormatSingleUnit(data->payoutAmount, TimeFormatterUnit::Hours)
                        : reward.LocalizedName());
    itemName->SetText(reward.AsAbsolute().ToFormattedString());
}

void ExchangeCurrencyIAPInfoPopup::Describe(Engine::Fields& fields) {
    IAPInfoPopup::Describe(fields);
    fields("description", description);
    fields("priceCurrencyIcon", priceCurrencyIcon);
    fields("payoutCurrencyIcon", payoutCurrencyIcon);
}

void ExchangeCurrencyIAPInfoPopup::ShowItem(const std::string& itemId) {
    // The list is kept in a local because the iterator found below points into it. As the settings
    // are read afresh, an id that is no longer among them ends in the exception.
    const std::vector<CurrencyExchange> exchanges = CurrencyExchangeSettings::InForce().currencyExchanges;
    const auto exchange = std::ranges::find(exchanges, itemId, &CurrencyExchange::id);
    if (exchange == exchanges.end()) {
        throw Engine::InvalidOperation(fmt::format("There is no currency exchange {}.", itemId));
    }
    const Currency price = exchange->Price();
    // Made absolute so that the text names the coins to be received and not the seconds of income.
    const Currency payout = exchange->Reward().AsAbsolute();
    priceCurrencyIcon->SetSprite(price.Icon());
    payoutCurrencyIcon->SetSprite(payout.Icon());
    const CurrencyUIColorPalette& palette = ColorCollections::Currency().GetColor(payout.Type());
    SetBackdrop(palette.shopBackgroundColor, palette.shopRaysColor);
    description->SetText(Engine::Format(ScriptLocalization::Main::shop_currency_exchange_confirmation(),
                                        price.ToFormattedString(), price.LocalizedName(), payout.ToFormattedString(),
                                        payout.LocalizedName()));
}

void CurrencyExchangeCategory::Setup() {
    // Setup() runs at every activation, but the entries are created only once; without this test
    // each visit would add another set. Existing entries bring their payout up to date in their
    // own OnActivate().
    if (offersContainer->ChildCount() > 0) {
        return;
    }
    const CurrencyExchangeSettings settings = CurrencyExchangeSettings::InForce();
    for (const CurrencyExchange& exchange : settings.currencyExchanges) {
        CreateEntry<CurrencyExchangeIAP>(exchange.id, offersContainer)->Setup(exchange);
    }
}
