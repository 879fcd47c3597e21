/*
 * Reports what the player does in the shop, from opening it to the result of a purchase. Three
 * events begin with the same four facts about the player, which ShopperAnd puts before their own
 * parameters. Transactions go furthest: Flurry and Tenjin hear of them as payments before the
 * event itself is sent. Several events say "Store" in their names where the functions say "Shop".
 */
#include "app/ApplicationSession.h"
#include "gamedata/ids/CurrencyType.h"
#include "production/Player.h"
#include "services/analytics/events/EventContext.h"
#include "services/analytics/providers/FlurryManager.h"
#include "services/analytics/providers/TenjinManager.h"
#include "store/offers/OfferType.h"
#include "store/piggybank/PiggyBankManager.h"

using namespace EventContext;

namespace AnalyticsManager {
namespace {

/// Where the player stands, followed by an event's own parameters.
AnalyticsParameters ShopperAnd(const AnalyticsParameters& own) {
    // These four read the game session, so an event built through this function needs one, even if
    // its own parameters do not.
    AnalyticsParameters parameters{HighestHangar(), Rockets(), AdWallet(), HardCurrency()};
    parameters.insert(parameters.end(), own.begin(), own.end());
    return parameters;
}

} // namespace

void ShopOpen() {
    Report("StoreOpen", [] {
        // The reward held in the piggy bank as the shop opens, read from the session and not
        // passed in.
        return ShopperAnd({{"piggy_balance", GameSession::Current()->Player().PiggyBank().CurrentReward()}});
    });
}

void ShopItemClick(std::string_view productId) {
    Report("StoreItemClick", [&] { return ShopperAnd({{"product_id", productId}}); });
}

void ShopTransactionResult(const StoreProduct& product, std::string_view result, std::string_view source) {
    SendSafeEvent([&] {
        // The two payment logs come before the parameters that read the session, so a missing
        // session stops only the event below. They receive the result as well, so failed
        // transactions are passed to them too.
        FlurryAnalyticsManager::LogPayment(product, result);
        ApplicationSession::TenjinManager().LogPayment(product, result);
        SendEvent("StoreTransactionResult",
                  ShopperAnd({{"product_id", product.id},
                              {"transaction_result", result},
                              {"source", source},
                              {"product_payout", product.payoutQuantity}}),
                  Audience::AlsoEngine);
    });
}

void ShopTransactionResultSuccess(const StoreProduct& product, std::string_view source) {
    ShopTransactionResult(product, SUCCESS, source);
}

void ItemTransactionResult(std::string_view itemId, CurrencyType currencyType, std::string_view result) {
    Report("ItemTransactionResult", [&]() -> AnalyticsParameters {
        // The currency is sent as its number here, while CurrencyExchangeResult passes the enum
        // itself. Changing the enum's values would change the meaning of this parameter.
        return {HighestHangar(), Rockets(),           {"currency_type", static_cast<int>(currencyType)},
                HardCurrency(),  {"item_id", itemId}, {"transaction_result", result}};
    });
}

void CurrencyExchangeResult(std::string_view productId, CurrencyType from, CurrencyType to) {
    Report("CurrencyExchangeResult", [&]() -> AnalyticsParameters {
        return {{"product_id", productId}, {"currency_from", from}, {"currency_to", to}};
    });
}

void DailyBatteryPurchase(std::string_view itemId, int price) {
    Report("DailyBatteryPurchase",
           [&]() -> AnalyticsParameters { return {{"item_id", itemId}, {"item_price", price}}; });
}

void MysteryBatteryPurchase(std::string_view itemId) {
    Report("MysteryBatteryPurchase", [&]() -> AnalyticsParameters {
        // The total is read when the event is built, so it includes this purchase only if the
        // caller has counted it already.
        return {{"item_id", itemId}, {"total_mystery_purchases", Statistics().TotalMysteryBatteryPurchases()}};
    });
}

void BatteryPurchase(std::string_view itemId, IncomeBoostSource source) {
    Report("BatteryPurchase", [&]() -> AnalyticsParameters { return {{"item_id", itemId}, {"item_source", source}}; });
}

void BundlePurchased(const StoreProduct& product) {
    Report("BundlePurchased", [&]() -> AnalyticsParameters {
        return {{"product_id", product.id},
                {"transaction_id", product.transactionId},
                {"receipt", product.receipt},
                {"highest_planet_id", GameSession::Current()->HighestHangar()}};
    });
}

void BadgeClick(OfferType offerType) {
    Report("BadgeClick", [&]() -> AnalyticsParameters {
        // The region is the current one of the session, whatever the key says about the highest.
        return {{"source", offerType}, Rockets(), {"highest_region_id", GameSession::Current()->CurrentRegion()}};
    });
}

void ShopOffer(OfferType offerSource, bool accepted) {
    Report("ShopOffer", [&]() -> AnalyticsParameters { return {{"source", offerSource}, {"accepted", accepted}}; });
}

} // namespace AnalyticsManager
