/*
 * Hands the box to the current inventory and returns the rewards.
 */
#include "inventory/lootboxes/LootBox.h"

#include "inventory/Inventory.h"

RewardMap LootBox::OpenLootBox() const {
    return Inventory::Current().OpenLootBox(*this);
}
