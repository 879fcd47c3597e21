/*
 * Describes the fields of a currency exchange and picks the list of exchanges to use.
 */
#include "store/shop/CurrencyExchange.h"

#include "foundation/data/DatabaseAssetCollection.h"
#include "services/remote/RemoteSettings.h"

void CurrencyExchange::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("priceType", priceType);
    fields("priceAmount", priceAmount);
    fields("payoutType", payoutType);
    fields("payoutAmount", payoutAmount);
}

CurrencyExchangeSettings CurrencyExchangeSettings::InForce() {
    // Read anew at each call. A remote list replaces the shipped one as a whole; the two are not
    // merged.
    const auto remote = RemoteSettings::IAP::CurrencyExchangeSettings.Value();
    return remote ? *remote : DatabaseAssetCollection::FromJson<CurrencyExchangeSettings>("CurrencyExchangeSettings");
}
