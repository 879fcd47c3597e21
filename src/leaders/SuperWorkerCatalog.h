#pragma once

#include "inventory/catalog/BaseCatalog.h"

/// The definition of one leader's card.
class SuperWorkerCatalogItem : public BaseCatalogItem {
public:
    explicit SuperWorkerCatalogItem(const CatalogItem& item)
        : BaseCatalogItem(item), rarity(ContainerCustomData::FromCustomData(item.customData).tier) {}

    bool IsDefaultWorker() const { return itemId == SuperWorkerItemReference::DefaultId; }
    /// Only colours the card; how often it is drawn is up to the drop tables.
    Tier Rarity() const { return rarity; }

private:
    Tier rarity;
};

/// The leaders of the item catalog, the default one included.
class SuperWorkerCatalog : public BaseCatalog<SuperWorkerCatalogItem, SuperWorkerItemReference> {
public:
    static constexpr std::string_view Prefix = "super_worker_";
    static constexpr std::string_view ItemClass = ItemClasses::SuperWorker;

    static const SuperWorkerCatalog& Instance();

    const CatalogDatabase::ById<SuperWorkerCatalogItem>& AllWorkers() const { return Definitions(); }

    /// These three log an id that is no leader and throw std::out_of_range.
    const SuperWorkerCatalogItem& FindSuperWorker(std::string_view workerId) const;
    const SuperWorkerCatalogItem& GenerateSuperWorker(std::string_view id) const { return FindSuperWorker(id); }
    /// Adds one card.
    SuperWorkerItemReference GenerateSuperWorkerAndAddToInventory(std::string_view superWorkerId) const;

private:
    SuperWorkerCatalog() : BaseCatalog(ItemClass) {}
};
