/*
 * Names the loot boxes that the game code refers to and gives typed access to their definitions.
 * LootBoxCatalogItem adds parsed container data to a catalog item, and LootBoxCatalog, reached
 * through Instance(), serves such items by id. The lookups differ in how they treat an unknown id:
 * GetLootBoxData() returns null, while the Generate methods throw.
 */
#pragma once

#include "inventory/catalog/BaseCatalog.h"

#include <array>

// A catalog item whose container data is parsed once, on construction, so that readers need not go
// back to the custom data.
class LootBoxCatalogItem : public BaseCatalogItem {
public:
    explicit LootBoxCatalogItem(const CatalogItem& item)
        : BaseCatalogItem(item), containerData(ContainerCustomData::FromCustomData(item.customData)) {}

    // The reference is good for as long as this item lives.
    const ContainerCustomData& ContainerData() const { return containerData; }

private:
    ContainerCustomData containerData;
};

/// The chests, card packs and the mystery battery: the ids that the game hands out, and their definitions.
class LootBoxCatalog : public BaseCatalog<LootBoxCatalogItem, LootBox> {
public:
    // The class that the constructor passes to BaseCatalog. ItemEarnedFeedback tests for the same
    // one to tell which prizes can be opened.
    static constexpr std::string_view ItemClass = ItemClasses::LootBox;

    // These ids are keys into the catalog, so each must match its entry there exactly. Names and
    // ids are numbered separately: Epic01LootBox is "shop_worker_chest_03".
    static constexpr std::string_view Common00LootBox = "shop_worker_chest_00";
    static constexpr std::string_view Rare00LootBox = "shop_worker_chest_01";
    static constexpr std::string_view Epic00LootBox = "shop_worker_chest_02";
    static constexpr std::string_view Epic01LootBox = "shop_worker_chest_03";
    static constexpr std::string_view Legendary00LootBox = "shop_legendary_worker_chest_00";
    static constexpr std::string_view TutorialLootBox00 = "tutorial_chest_00";
    static constexpr std::string_view TutorialLootBox01 = "tutorial_chest_01";
    static constexpr std::string_view TutorialLootBox02 = "tutorial_chest_02";
    static constexpr std::string_view TutorialLootBox03 = "tutorial_chest_03";
    static constexpr std::string_view LaunchRocketLootBox00 = "launch_chest_00";
    static constexpr std::string_view LaunchRocketLootBox01 = "launch_chest_01";
    static constexpr std::string_view LaunchRocketLootBox02 = "launch_chest_02";
    // ItemEarnedFeedback also opens this one for cards that came in no chest.
    static constexpr std::string_view SuperMissionLootBox = "super_mission_chest_00";
    static constexpr std::string_view MissionLootBox00 = "missions_cards_00";
    static constexpr std::string_view MissionLootBox01 = "missions_cards_01";
    static constexpr std::string_view MissionLootBox02 = "missions_cards_02";
    static constexpr std::string_view MissionLootBox03 = "missions_cards_03";
    static constexpr std::string_view MysteryLootBox = "shop_mystery_battery_container";

    // All 18 ids above. The size is deduced from the list, so a new constant has to be added here
    // by hand, and leaving it out still compiles.
    static constexpr std::array ValidLootBoxes{
        Common00LootBox,       Rare00LootBox,         Epic00LootBox,       Epic01LootBox,     Legendary00LootBox,
        TutorialLootBox00,     TutorialLootBox01,     TutorialLootBox02,   TutorialLootBox03, LaunchRocketLootBox00,
        LaunchRocketLootBox01, LaunchRocketLootBox02, SuperMissionLootBox, MissionLootBox00,  MissionLootBox01,
        MissionLootBox02,      MissionLootBox03,      MysteryLootBox};
    /// The boxes that the collection card does not list.
    static constexpr std::array SpecialLootBoxes{SuperMissionLootBox};

    static const LootBoxCatalog& Instance();
    /// By launch number, the boxes that replace those of the launch schedule.
    static const std::map<int, std::string_view>& TutorialChests();

    const CatalogDatabase::ById<LootBoxCatalogItem>& AllLootBoxes() const { return Definitions(); }
    /// Null for an id that is no box.
    const LootBoxCatalogItem* GetLootBoxData(std::string_view id) const { return Find(id); }

    /// These two throw std::out_of_range for an id that is no box.
    const LootBoxCatalogItem& GenerateLootBox(std::string_view lootBoxId) const;
    // Adds a box at each call, whereas GenerateLootBox() only looks up the definition and leaves
    // the inventory alone.
    LootBox GenerateLootBoxAndAddToInventory(std::string_view lootBoxId) const;

private:
    // Private, so that other code has to go through Instance().
    LootBoxCatalog() : BaseCatalog(ItemClass) {}
};
