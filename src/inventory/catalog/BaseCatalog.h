#pragma once

#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"

/// The items of one class: their typed definitions, and the typed views of those that the player owns.
template <class Definition, class View>
class BaseCatalog {
public:
    /// Adds to the current player's inventory, and gives the id of the instance that received the items.
    std::string AddToInventory(const CatalogItem& item, int count) const {
        return Inventory::Current().Add(item, count)->itemInstanceId;
    }

    View GetFromInventory(std::string_view instanceId) const {
        return View(Inventory::Current().GetByInstanceId(instanceId));
    }

protected:
    explicit BaseCatalog(std::string_view itemClass) {
        for (const auto& [id, item] : CatalogDatabase::Instance().Catalog()) {
            if (item.itemClass == itemClass) {
                definitions.emplace(id, item);
            }
        }
    }

    const CatalogDatabase::ById<Definition>& Definitions() const { return definitions; }

    const Definition* Find(std::string_view id) const {
        const auto found = definitions.find(id);
        return found != definitions.end() ? &found->second : nullptr;
    }

    View AddOneToInventory(const Definition& item) const { return GetFromInventory(AddToInventory(item, 1)); }

private:
    CatalogDatabase::ById<Definition> definitions;
};
