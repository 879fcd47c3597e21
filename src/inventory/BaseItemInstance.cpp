/*
 * Copies five fields of an item into a separate record and leaves its data text, in-use flag and
 * properties at their defaults.
 */
#include "inventory/BaseItemInstance.h"

BaseItemInstance::BaseItemInstance(const ItemInstance& item) {
    itemId = item.itemId;
    itemClass = item.itemClass;
    remainingUses = item.remainingUses;
    itemInstanceId = item.itemInstanceId;
    bundleContents = item.bundleContents;
}

std::string BaseItemInstance::ToString() const {
    return "ItemId: $" + itemId + ", ItemInstanceId: $" + itemInstanceId;
}
