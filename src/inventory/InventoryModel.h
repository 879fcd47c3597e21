#pragma once

#include "engine/core/Fields.h"
#include "inventory/ItemInstance.h"

/// The saved items, in the order in which they were added.
struct InventoryModel {
    void Describe(Engine::Fields& fields) { fields("inventory", inventory); }

    std::vector<std::shared_ptr<ItemInstance>> inventory;
};
