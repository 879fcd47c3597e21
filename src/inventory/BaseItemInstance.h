#pragma once

#include "inventory/ItemInstance.h"

/// A base for typed copies of an owned item. It takes the item's identity, uses and contents, but not its state.
struct BaseItemInstance : ItemInstance {
    explicit BaseItemInstance(const ItemInstance& item);

    std::string ToString() const;
};
