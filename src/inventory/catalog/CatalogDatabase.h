#pragma once

#include "inventory/catalog/CatalogItem.h"
#include "inventory/catalog/DropTable.h"

#include <map>

struct CatalogModel {
    void Describe(Engine::Fields& fields);

    std::string catalogVersion;
    std::vector<CatalogItem> catalog;
    std::vector<DropTable> dropTables;
};

/// Every item that the player can own and every table that prizes are drawn from. It is read once, and what it hands
/// out lives as long as the process.
class CatalogDatabase {
public:
    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view Path = "Catalog";

    static void Initialize() { Instance(); }
    static const CatalogDatabase& Instance();

    /// Throws DataError for an id that is given twice.
    explicit CatalogDatabase(const CatalogModel& model);

    const ById<CatalogItem>& Catalog() const { return catalog; }
    const ById<DropTable>& DropTables() const { return dropTables; }

    /// These two log a missing id and throw std::out_of_range.
    const CatalogItem& GetCatalogItem(std::string_view id) const;
    const DropTable& GetDropTable(std::string_view id) const;

    /// These two give null for a missing id.
    const CatalogItem* TryGetCatalogItem(std::string_view id) const;
    const DropTable* TryGetDropTable(std::string_view id) const;

private:
    ById<CatalogItem> catalog;
    ById<DropTable> dropTables;
};
