/*
 * Reads each battery's boost values from its catalog item's custom JSON and looks batteries up by
 * id. GetIncomeBoostData suits ids that may be unknown, while the Generate methods expect an id
 * that exists.
 */
#include "boosts/batteries/IncomeBoostCatalog.h"

#include "engine/core/Log.h"

IncomeBoostCatalogItem::IncomeBoostCatalogItem(const CatalogItem& item)
    : BaseCatalogItem(item), data(Engine::FromJson<IncomeBoostModel>(item.customData)) {}

const IncomeBoostCatalog& IncomeBoostCatalog::Instance() {
    // Built on the first call and shared from then on, so the item catalog must be ready by then.
    static const IncomeBoostCatalog instance;
    return instance;
}

const IncomeBoostCatalogItem* IncomeBoostCatalog::GetIncomeBoostData(std::string_view id) const {
    const IncomeBoostCatalogItem* battery = Find(id);
    if (!battery) {
        Engine::Log::Warning("{} not found", id);
    }
    return battery;
}

const IncomeBoostCatalogItem& IncomeBoostCatalog::GenerateIncomeBoostItem(std::string_view incomeBoostId) const {
    return AllIncomeBoosts().at(std::string(incomeBoostId));
}

IncomeBoostItem IncomeBoostCatalog::GenerateIncomeBoostItemAndAddToInventory(std::string_view incomeBoostId) const {
    return AddOneToInventory(GenerateIncomeBoostItem(incomeBoostId));
}
