#pragma once

#include "boosts/batteries/IncomeBoostItem.h"
#include "engine/core/Event.h"
#include "inventory/InventoryModel.h"
#include "inventory/ItemCounts.h"
#include "inventory/catalog/DropTablePrizeDrawer.h"
#include "inventory/lootboxes/LootBox.h"
#include "leaders/SuperWorkerItemReference.h"

struct AnalyticsModel;
struct CatalogItem;

/// The player's leader cards, batteries and loot boxes. Every feature that grants or spends an item goes through here,
/// and it writes through to the saved list. A stackable item has one instance whose uses grow; any other has an
/// instance for each unit.
class Inventory {
public:
    using Instance = std::shared_ptr<ItemInstance>;

    Engine::Event<> OnLootBoxObtained;
    /// Carries the box's item id.
    Engine::Event<const std::string&> OnLootBoxConsumed;
    Engine::Event<> OnIncomeBoostObtained;
    Engine::Event<> OnIncomeBoostConsumed;
    /// Carries the number of cards, which the leader holds by then.
    Engine::Event<const SuperWorkerItemReference&, int> OnSuperWorkersObtained;

    /// That of the running session's player.
    static Inventory& Current();

    Inventory(InventoryModel& savedModel, AnalyticsModel& analytics);
    Inventory(InventoryModel& savedModel, DropTablePrizeDrawer drawer, AnalyticsModel& analytics);

    InventoryModel& Model() const { return model; }
    const std::vector<Instance>& Items() const { return model.inventory; }

    /// Snapshots, in inventory order, so the inventory may change while one is walked.
    std::vector<SuperWorkerItemReference> SuperWorkers() const;
    std::vector<LootBox> LootBoxes() const;
    std::vector<IncomeBoostItem> IncomeBoosts() const;

    /// Gives the instance that received the items. Only a stackable item can be added several at once.
    Instance Add(const CatalogItem& item, int count);
    std::vector<Instance> Add(std::span<const std::string> itemIds);

    /// These two log a missing id and throw std::out_of_range.
    Instance GetByInstanceId(std::string_view instanceId) const;
    Instance GetById(std::string_view itemId) const;
    /// Null for an item that is not owned.
    Instance TryGetById(std::string_view itemId) const;

    /// Each takes one use per entry, and the instance with its last use. An unknown id is only logged.
    void Remove(std::string_view instanceId);
    void Remove(std::span<const std::string> instanceIds);
    void Remove(std::vector<Instance> instances);

    /// Starts the battery's boost and uses the battery up.
    void ApplyGlobalIncomeBoost(const IncomeBoostItem& incomeBoost);
    /// Uses the box up and adds its contents.
    RewardMap OpenLootBox(const LootBox& lootBox);

private:
    Instance Create(const CatalogItem& item);
    Instance AddToStack(const CatalogItem& item, int count);
    void Announce(const Instance& instance, int count);

    InventoryModel& model;
    AnalyticsModel& analyticsModel;
    DropTablePrizeDrawer prizeDrawer;
};
