#pragma once

#include "engine/core/Fields.h"
#include "foundation/SerializableDateTime.h"
#include "gamedata/ids/CurrencyType.h"

/// A battery in the shop's rotation, and the currency that it is sold for.
struct IncomeBoostOffer {
    void Describe(Engine::Fields& fields) {
        fields("productId", productId);
        fields("currencyType", currencyType);
    }

    std::string productId;
    CurrencyType currencyType = CurrencyType::Hard;
};

/// The battery shop's offers of the day, and the recent ones that it avoids repeating (oldest first).
struct IncomeBoostOfferModel {
    void Describe(Engine::Fields& fields) {
        fields("offerEndtime", offerEndtime);
        fields("activeSpecialOffer", activeSpecialOffer);
        fields("lastSpecialOffer", lastSpecialOffer);
        fields("activeOffers", activeOffers);
        fields("lastOffers", lastOffers);
    }

    /// In local time. It starts in the past, so that the first visit to the shop makes offers.
    SerializableDateTime offerEndtime{Engine::DateTime::Now().Date()};
    std::string activeSpecialOffer;
    std::vector<std::string> lastSpecialOffer;
    std::vector<IncomeBoostOffer> activeOffers;
    std::vector<IncomeBoostOffer> lastOffers;
};
