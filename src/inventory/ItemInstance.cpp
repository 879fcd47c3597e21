/*
 * Builds an owned item from its catalog entry and reads or writes its saved form. A container's
 * drop tables are drawn during construction and the result is saved with the item, so loading
 * brings back the same contents instead of drawing again.
 */
#include "inventory/ItemInstance.h"

#include "app/GameSession.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "inventory/ItemCounts.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/catalog/ContainerRewardCountCalculator.h"
#include "inventory/catalog/DropTablePrizeDrawer.h"

namespace {

std::vector<std::string> DrawContents(const CatalogItem& item, const DropTablePrizeDrawer& prizeDrawer) {
    // The fixed contents come first and the drawn ones are appended.
    std::vector<std::string> contents = item.container.itemContents;
    // An item without drop tables returns here, before the running session is asked for its
    // regions, so creating it does not depend on them.
    if (item.container.resultTableContents.empty()) {
        return contents;
    }

    const std::set<int> regions = GameSession::GetAvailableRegions(prizeDrawer.AvailableHangars());
    const auto containerData = ContainerCustomData::FromCustomData(item.customData);

    // A table that is listed twice is handled once, with 2 occurrences, and the calculator turns
    // these into the number of draws.
    for (const auto& [tableId, occurrences] : CountIds(item.container.resultTableContents)) {
        const DropTable& table = CatalogDatabase::Instance().GetDropTable(tableId);
        const int count = ContainerRewardCountCalculator::GetCount(regions, tableId, occurrences);
        std::ranges::move(prizeDrawer.DrawItems(table, count, containerData.SettingsFor(tableId)),
                          std::back_inserter(contents));
    }
    return contents;
}

} // namespace

std::string ItemInstance::NewInstanceId() {
    std::string id = Engine::Random::NewGuid();
    // A GUID's usual text has 36 characters, and without its four hyphens 32 remain.
    std::erase(id, '-');
    return id;
}

ItemInstance::ItemInstance(const CatalogItem& catalogItem)
    : ItemInstance(catalogItem, DropTablePrizeDrawer::DefaultInstance()) {}

ItemInstance::ItemInstance(const CatalogItem& catalogItem, const DropTablePrizeDrawer& prizeDrawer)
    : itemId(catalogItem.itemId), itemClass(catalogItem.itemClass), remainingUses(catalogItem.consumable.usageCount),
      itemInstanceId(NewInstanceId()), bundleContents(DrawContents(catalogItem, prizeDrawer)) {}

void ItemInstance::Describe(Engine::Fields& fields) {
    fields("ItemId", itemId);
    fields("ItemClass", itemClass);
    fields("CustomDataText", customDataText);
    fields("RemainingUses", remainingUses);
    fields("ItemInstanceId", itemInstanceId);
    fields("BundleContents", bundleContents);
    fields("InUse", inUse);
    customProperties.Describe(fields);
}
