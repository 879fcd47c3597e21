/*
 * Ties a saved instance id to the live item, which is looked up when first needed.
 */
#include "inventory/ItemReference.h"

#include "inventory/Inventory.h"

ItemReference::ItemReference(std::shared_ptr<ItemInstance> instance)
    : itemInstanceId(instance->itemInstanceId), item(std::move(instance)) {}

ItemInstance& ItemReference::Item() const {
    if (!item) {
        item = Inventory::Current().GetByInstanceId(itemInstanceId);
    }
    return *item;
}

void ItemReference::SetReferenceInstanceId(std::string id) {
    if (item) {
        item->itemInstanceId = id;
    }
    itemInstanceId = std::move(id);
}

void ItemReference::Describe(Engine::Fields& fields) {
    fields("ItemInstanceId", itemInstanceId);
}
