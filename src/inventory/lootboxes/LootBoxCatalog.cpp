/*
 * Holds the shared catalog and the table of launch chests, and turns an id into a definition or an
 * owned box.
 */
#include "inventory/lootboxes/LootBoxCatalog.h"

const LootBoxCatalog& LootBoxCatalog::Instance() {
    static const LootBoxCatalog instance;
    return instance;
}

const std::map<int, std::string_view>& LootBoxCatalog::TutorialChests() {
    // A launch without an entry, such as 4, keeps the schedule's box.
    static const std::map<int, std::string_view> chests{
        {2, TutorialLootBox00}, {3, TutorialLootBox01}, {10, LaunchRocketLootBox01}};
    return chests;
}

const LootBoxCatalogItem& LootBoxCatalog::GenerateLootBox(std::string_view lootBoxId) const {
    return AllLootBoxes().at(std::string(lootBoxId));
}

LootBox LootBoxCatalog::GenerateLootBoxAndAddToInventory(std::string_view lootBoxId) const {
    // An unknown id throws in the inner call, before the inventory is touched.
    return AddOneToInventory(GenerateLootBox(lootBoxId));
}
