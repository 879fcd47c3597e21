#pragma once

#include "inventory/ItemInstance.h"

/// Points to one owned item. Only the instance id is saved; the item is looked up in the current player's inventory on
/// first use and then kept, also after it has left the inventory.
class ItemReference {
public:
    explicit ItemReference(std::shared_ptr<ItemInstance> instance);

    ItemInstance& Item() const;
    bool HasItem() const { return item != nullptr; }
    void ClearItem() { item = nullptr; }

    const std::string& ReferenceInstanceId() const { return itemInstanceId; }
    void SetReferenceInstanceId(std::string id);

    const std::string& ReferenceItemId() const { return Item().itemId; }
    const std::string& ReferenceItemClass() const { return Item().itemClass; }
    std::uint32_t ReferenceRemainingUses() const { return Item().remainingUses; }
    const std::vector<std::string>& ReferenceBundleContents() const { return Item().bundleContents; }
    bool ReferenceInUse() const { return Item().inUse; }
    CustomProperties& ReferenceCustomProperties() const { return Item().customProperties; }

    void Describe(Engine::Fields& fields);

protected:
    ItemReference() = default;

private:
    std::string itemInstanceId;
    mutable std::shared_ptr<ItemInstance> item;
};
