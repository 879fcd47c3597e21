#pragma once

#include "engine/core/Fields.h"
#include "foundation/HangarId.h"

/// So many of one catalog item.
struct BundleItem {
    void Describe(Engine::Fields& fields) {
        fields("id", id);
        fields("amount", amount);
    }

    std::string id;
    int amount = 0;
};

/// What a bundle holds and where it is offered. The tables define it, and the save keeps a copy while it is on offer.
struct BundleDefinition {
    /// HangarId::Invalid marks a definition that only serves as the pattern of regional choices. Throws
    /// std::invalid_argument for a text that is not a hangar id, so that a mistyped one is not taken for that mark.
    ::HangarId HangarId() const { return ::HangarId::Parse(hangarId); }

    void Describe(Engine::Fields& fields) {
        fields("bundleId", bundleId);
        fields("regionalBundleId", regionalBundleId);
        fields("items", items);
        fields("currencyAmount", currencyAmount);
        fields("hangarId", hangarId);
        fields("timer", timer);
    }

    /// The store's product id.
    std::string bundleId;
    /// Empty for a single offer.
    std::string regionalBundleId;
    std::vector<BundleItem> items;
    /// Hard currency on top of the items.
    int currencyAmount = 0;
    std::string hangarId;
    /// How long a regional offer lasts, in seconds.
    float timer = 0;
};
