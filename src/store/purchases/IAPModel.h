#pragma once

#include "engine/core/Fields.h"

/// Where a real-money purchase was started.
enum class IAPSource { Unknown = 0, Shop = 1, OfferBadge = 2 };

inline Engine::EnumTable<IAPSource> NamesOf(IAPSource) {
    using enum IAPSource;
    return {{Unknown, "Unknown"}, {Shop, "Shop"}, {OfferBadge, "OfferBadge"}};
}

/// One real-money purchase, finished or failed.
struct IAPPurchaseHistory {
    static constexpr std::string_view SUCCESS = "Success";

    void Describe(Engine::Fields& fields) {
        fields("transactionId", transactionId);
        fields("productId", productId);
        fields("source", source);
        fields("result", result);
    }

    std::string transactionId;
    std::string productId;
    /// The name of an IAPSource.
    std::string source;
    /// Empty until the purchase is fulfilled, then SUCCESS; or else the reason why it failed.
    std::string result;
};

/// The saved list of real-money purchases.
struct IAPModel {
    void Describe(Engine::Fields& fields) {
        fields("purchaseHistory", purchaseHistory);
        fields.Optional("grantedUnrecorded", grantedUnrecorded);
    }

    std::vector<IAPPurchaseHistory> purchaseHistory;
    /// The transactions that the store delivered without a record of ours, such as those bought before a crash, once
    /// they are granted. The store delivers them again until it hears that they were.
    std::vector<std::string> grantedUnrecorded;
};
