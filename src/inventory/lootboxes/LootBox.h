#pragma once

#include "inventory/ItemCounts.h"
#include "inventory/ItemReference.h"

class LootBoxModel : public ItemReference {
public:
    using ItemReference::ItemReference;
};

/// A view of one owned loot box.
class LootBox {
public:
    explicit LootBox(std::shared_ptr<ItemInstance> item) : data(std::move(item)) {}
    explicit LootBox(LootBoxModel model) : data(std::move(model)) {}

    const LootBoxModel& Data() const { return data; }
    /// Opens it in the current player's inventory, without any ceremony.
    RewardMap OpenLootBox() const;

private:
    LootBoxModel data;
};
