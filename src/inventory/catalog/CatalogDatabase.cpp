/*
 * Turns the catalog asset into two maps, one of items and one of drop tables, and answers lookups
 * by id. The first call to Instance reads the JSON into a CatalogModel, and the constructor copies
 * its lists into the maps. The throwing getters go through the Try getters, so both kinds search
 * in the same way.
 */
#include "inventory/catalog/CatalogDatabase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/data/DatabaseAssetCollection.h"

namespace {

template <class T>
CatalogDatabase::ById<T> IndexBy(const std::vector<T>& entries, std::string T::* id) {
    CatalogDatabase::ById<T> index;
    for (const T& entry : entries) {
        // emplace leaves the first entry in place and reports false for a repeat, so a duplicate
        // stops the load instead of being dropped unnoticed.
        if (!index.emplace(entry.*id, entry).second) {
            throw Engine::DataError("The catalog gives this id twice: " + entry.*id);
        }
    }
    return index;
}

template <class T>
const T* Find(const CatalogDatabase::ById<T>& index, std::string_view id) {
    const auto found = index.find(id);
    // Points into the map itself, so the result is valid as long as the index is.
    return found != index.end() ? &found->second : nullptr;
}

template <class T>
const T& Require(const T* entry, std::string_view kind, std::string_view id) {
    if (!entry) {
        const std::string problem = fmt::format("{} not found. Id: {}", kind, id);
        Engine::Log::Error("{}", problem);
        throw std::out_of_range(problem);
    }
    return *entry;
}

} // namespace

void CatalogModel::Describe(Engine::Fields& fields) {
    fields("CatalogVersion", catalogVersion);
    fields("Catalog", catalog);
    fields("DropTables", dropTables);
}

const CatalogDatabase& CatalogDatabase::Instance() {
    // Built on the first call. If loading throws, the next call tries again.
    static const CatalogDatabase instance(DatabaseAssetCollection::FromJson<CatalogModel>(Path));
    return instance;
}

CatalogDatabase::CatalogDatabase(const CatalogModel& model)
    : catalog(IndexBy(model.catalog, &CatalogItem::itemId)),
      dropTables(IndexBy(model.dropTables, &DropTable::tableId)) {}

const CatalogItem& CatalogDatabase::GetCatalogItem(std::string_view id) const {
    return Require(TryGetCatalogItem(id), "Catalog item", id);
}

const DropTable& CatalogDatabase::GetDropTable(std::string_view id) const {
    return Require(TryGetDropTable(id), "Drop table", id);
}

const CatalogItem* CatalogDatabase::TryGetCatalogItem(std::string_view id) const {
    return Find(catalog, id);
}

const DropTable* CatalogDatabase::TryGetDropTable(std::string_view id) const {
    return Find(dropTables, id);
}
