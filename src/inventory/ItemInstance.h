#pragma once

#include "inventory/CustomProperties.h"

class DropTablePrizeDrawer;
struct CatalogItem;

/// One owned item, or one stack of them. It is shared-owned, so that whoever uses one up can still read it afterwards.
struct ItemInstance {
    /// 32 hexadecimal digits that no other instance has.
    static std::string NewInstanceId();

    ItemInstance() = default;
    /// A container's contents are fixed here, not when it is opened.
    explicit ItemInstance(const CatalogItem& catalogItem);
    ItemInstance(const CatalogItem& catalogItem, const DropTablePrizeDrawer& prizeDrawer);

    void Describe(Engine::Fields& fields);

    std::string itemId;
    std::string itemClass;
    std::string customDataText;
    /// For a leader, the cards held.
    std::uint32_t remainingUses = 0;
    std::string itemInstanceId;
    std::vector<std::string> bundleContents;
    bool inUse = false;
    CustomProperties customProperties;
};
