/*
 * Binds drop tables, their nodes and a loot box's custom data to their data keys, and answers
 * small questions about them. Drawing itself is passed on to the shared DropTablePrizeDrawer,
 * which uses NamesTable to tell a nested table from an item.
 */
#include "inventory/catalog/DropTable.h"

#include "engine/core/Fields.h"
#include "inventory/catalog/DropTablePrizeDrawer.h"

void PrizeDrawSettings::Describe(Engine::Fields& fields) {
    fields("dropTableId", dropTableId);
    fields("minVariety", minVariety);
    fields("maxVariety", maxVariety);
}

ContainerCustomData ContainerCustomData::FromCustomData(const std::string& json) {
    // Empty text is not valid JSON, so it is caught before parsing and gives the defaults: the
    // common tier and no draw settings.
    return json.empty() ? ContainerCustomData{} : Engine::FromJson<ContainerCustomData>(json);
}

const PrizeDrawSettings* ContainerCustomData::SettingsFor(std::string_view dropTableId) const {
    const auto found = std::ranges::find(drawSettings, dropTableId, &PrizeDrawSettings::dropTableId);
    // Points into drawSettings, so this object must outlive the result. If a table is listed
    // twice, the first entry counts.
    return found != drawSettings.end() ? &*found : nullptr;
}

void ContainerCustomData::Describe(Engine::Fields& fields) {
    fields("tier", tier);
    fields("drawSettings", drawSettings);
}

bool DropTableNode::NamesTable() const {
    return resultItemType == DropTable::ITEM_TYPE;
}

void DropTableNode::Describe(Engine::Fields& fields) {
    fields("ResultItemType", resultItemType);
    fields("ResultItem", resultItem);
    fields("Weight", weight);
}

std::string DropTable::DrawPrize(const PrizeDrawSettings* settings) const {
    return DropTablePrizeDrawer::DefaultInstance().DrawPrize(*this, settings);
}

void DropTable::Describe(Engine::Fields& fields) {
    fields("TableId", tableId);
    fields("Nodes", nodes);
}
