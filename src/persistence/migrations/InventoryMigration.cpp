/*
 * Rewrites the saved inventory for two of the player's steps, through an Inventory built on the
 * save's own models. GrantLaunchChests adds chests for past launches. ReworkForLeaders replaces
 * retired items, then renews and opens loot boxes, then trades workers for leader cards. Each
 * conversion takes the old items out with Extract before it adds new ones, so additions never
 * disturb the list being walked.
 */
#include "persistence/migrations/InventoryMigration.h"

#include "foundation/Collections.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/Inventory.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "leaders/SuperWorkerCatalog.h"
#include "persistence/GameSaveModel.h"

namespace {

constexpr std::string_view WorkerItemClass = "WorkerCatalogItem";
/// Items are made one by one, so a damaged count must not be followed to its end.
constexpr int MaxItemsAtOnce = 1000;

/// The retired item ids, each with its successor if it has one.
const std::map<std::string_view, std::string_view> RetiredItems{
    {"launch_chest_02", "launch_chest_00"},
    {"launch_chest_03", "launch_chest_01"},
    {"super_launch_chest_00", "launch_chest_01"},
    {"boost_income_region_00", "boost_income_local_00"},
    {"boost_income_region_01", "boost_income_local_01"},
    {"boost_income_region_02", "boost_income_local_02"},
    {"boost_income_region_03", "boost_income_local_03"},
    {"boost_income_region_04", "boost_income_local_04"},
    {"boost_income_region_05", "boost_income_local_05"},
    {"ad_boost_income_region_00", "ad_boost_income_local_03"},
    {"ad_boost_income_local_00", "ad_boost_income_local_04"},
    {"ad_boost_income_local_01", "ad_boost_income_local_04"},
    {"tutorial_chest_02", ""},
    {"tutorial_chest_03", ""},
    {"shop_legendary_worker_chest_00", ""},
    {"test_crate", ""},
    {"test_crate_2", ""},
};

/// An old worker's id begins with its rarity.
const std::map<std::string_view, int> CardsByRarity{{"common", 6}, {"rare", 8}, {"epic", 12}, {"legendary", 22}};

// The drawer gets its own copy of the hangar list, so it does not depend on the session model
// while prizes are drawn.
Inventory WorkingInventory(GameSaveModel& gameSave) {
    const SuperWorkerPrizeDrawer drawer([hangars = gameSave.gameSessionModel.availableHangars] { return hangars; });
    return {gameSave.playerModel.inventory, DropTablePrizeDrawer(drawer), gameSave.analyticsModel};
}

/// Takes the matching instances out whole, without the inventory's events.
template <class Predicate>
std::vector<Inventory::Instance> Extract(Inventory& inventory, Predicate matches) {
    std::vector<Inventory::Instance>& items = inventory.Model().inventory;
    const auto isMatch = [&](const Inventory::Instance& item) { return matches(*item); };
    std::vector<Inventory::Instance> extracted;
    // Copied out before the removal, since erase_if destroys the elements it drops. The order of
    // the matches is kept.
    std::ranges::copy_if(items, std::back_inserter(extracted), isMatch);
    std::erase_if(items, isMatch);
    return extracted;
}

/// As many fresh items of an id as the old instance stood for.
void AddInPlaceOf(const ItemInstance& old, std::string_view itemId, Inventory& inventory) {
    // An instance with 3 uses left becomes three items, one with 0 still becomes one, and one with
    // 5000 is cut to 1000.
    inventory.Add(std::vector(std::clamp<std::size_t>(old.remainingUses, 1, MaxItemsAtOnce), std::string(itemId)));
}

void ReplaceRetiredItems(Inventory& inventory) {
    const auto isRetired = [](const ItemInstance& item) { return RetiredItems.contains(item.itemId); };
    for (const auto& item : Extract(inventory, isRetired)) {
        // The item has already left the inventory, so one without a successor is removed simply by
        // adding nothing.
        if (const std::string_view successor = RetiredItems.at(item->itemId); !successor.empty()) {
            AddInPlaceOf(*item, successor, inventory);
        }
    }
}

/// A box's contents are fixed when it is made, so the old ones are made again before they are opened.
void RenewAndOpenLootBoxes(Inventory& inventory) {
    const auto isLootBox = [](const ItemInstance& item) { return item.itemClass == ItemClasses::LootBox; };
    // All boxes are taken out before the first is added again, so a renewed box is not renewed
    // twice.
    for (const auto& box : Extract(inventory, isLootBox)) {
        AddInPlaceOf(*box, box->itemId, inventory);
    }
    for (const LootBox& box : inventory.LootBoxes()) {
        inventory.OpenLootBox(box);
    }
}

// Finds the leaders that belong to the given hangars. Default workers and those without a balance
// entry are left out, and the null check must stay ahead of HangarId. The pointers lead to the
// catalog's entries; the caller owns nothing.
std::vector<const CatalogItem*> LeadersOf(const std::vector<HangarId>& hangars) {
    std::vector<const CatalogItem*> leaders;
    for (const auto& [id, leader] : SuperWorkerCatalog::Instance().AllWorkers()) {
        const SuperWorkerBalance* balance = BalanceDatabase::GenerateDefault().GetSuperWorkerBalance(id, 0);
        if (!leader.IsDefaultWorker() && balance && std::ranges::count(hangars, balance->HangarId()) > 0) {
            leaders.push_back(&leader);
        }
    }
    return leaders;
}

void TurnWorkersIntoCards(Inventory& inventory, const std::vector<HangarId>& hangars) {
    constexpr int WelcomeCards = 10;
    const CatalogItem& firstLeader = SuperWorkerCatalog::Instance().GenerateSuperWorker("super_worker_01");

    int cardsDue = 0;
    const auto isWorker = [](const ItemInstance& item) { return item.itemClass == WorkerItemClass; };
    for (const auto& worker : Extract(inventory, isWorker)) {
        // The rarity is the text before the first underscore; an id without one is looked up
        // whole. Two common workers and a legendary one make 6 + 6 + 22 = 34 cards. An unknown
        // rarity adds none, though the worker is gone all the same.
        const auto rarity = CardsByRarity.find(worker->itemId.substr(0, worker->itemId.find('_')));
        cardsDue += rarity == CardsByRarity.end() ? 0 : rarity->second;
    }
    const std::vector<const CatalogItem*> candidates = LeadersOf(hangars);
    for (int card = 0; card < cardsDue; ++card) {
        // Each card is drawn anew, so one leader can come up several times. If the hangars have no
        // leaders, all cards go to the first one.
        inventory.Add(candidates.empty() ? firstLeader : *EnumerableExtensions::Random(candidates), 1);
    }
    // Given even to a player who had no workers.
    inventory.Add(firstLeader, WelcomeCards);
}

} // namespace

void InventoryMigration::GrantLaunchChests(GameSaveModel& gameSave) {
    constexpr int LaunchesPerChest = 15;

    Inventory inventory = WorkingInventory(gameSave);
    // Whole chests only: 14 launches give none and 47 give three. The limit takes effect beyond
    // 15,000 launches.
    const int chests = std::min(gameSave.gameSessionModel.totalRocketsLaunched / LaunchesPerChest, MaxItemsAtOnce);
    for (int chest = 0; chest < chests; ++chest) {
        inventory.Add(LootBoxCatalog::Instance().GenerateLootBox("launch_chest_01"), 1);
    }
}

void InventoryMigration::ReworkForLeaders(GameSaveModel& gameSave) {
    Inventory inventory = WorkingInventory(gameSave);
    // Comes first so that a retired chest turns into its successor in time to be renewed and
    // opened with the other loot boxes.
    ReplaceRetiredItems(inventory);
    RenewAndOpenLootBoxes(inventory);
    // Comes last, so that any old worker found in an opened box would be traded in as well.
    TurnWorkersIntoCards(inventory, gameSave.gameSessionModel.availableHangars);
}
