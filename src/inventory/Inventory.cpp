/*
 * Adds, finds and spends the player's items directly in the saved list. Both ways of adding end in
 * one Add, which grows a stack or creates an instance and then reports it to analytics and
 * listeners. Views and lookups share the instances of the list, so a change through one of them
 * changes the saved item, and an item that has been removed stays readable for whoever still holds
 * it.
 */
#include "inventory/Inventory.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/core/Log.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "production/Player.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using Instance = Inventory::Instance;

template <class View>
std::vector<View> ViewsOf(const std::vector<Instance>& items, std::string_view itemClass) {
    std::vector<View> views;
    for (const Instance& item : items) {
        if (item->itemClass == itemClass) {
            views.emplace_back(item);
        }
    }
    return views;
}

Instance FindBy(const std::vector<Instance>& items, std::string ItemInstance::* key, std::string_view id) {
    // The first match wins, so for an item id with several instances this is the one that was
    // added earliest.
    const auto found = std::ranges::find(items, id, key);
    return found != items.end() ? *found : nullptr;
}

Instance Require(Instance instance, std::string_view id) {
    if (!instance) {
        const std::string problem = fmt::format("Failed to get item: {}", id);
        Engine::Log::Error("{}", problem);
        throw std::out_of_range(problem);
    }
    return instance;
}

} // namespace

Inventory& Inventory::Current() {
    return GameSession::Current()->Player().Inventory();
}

Inventory::Inventory(InventoryModel& savedModel, AnalyticsModel& analytics)
    : Inventory(savedModel, DropTablePrizeDrawer::DefaultInstance(), analytics) {}

Inventory::Inventory(InventoryModel& savedModel, DropTablePrizeDrawer drawer, AnalyticsModel& analytics)
    : model(savedModel), analyticsModel(analytics), prizeDrawer(std::move(drawer)) {
    // The searches and views read through each entry without a check, so empty ones must go before
    // anything else runs.
    std::erase(model.inventory, nullptr);
}

std::vector<SuperWorkerItemReference> Inventory::SuperWorkers() const {
    return ViewsOf<SuperWorkerItemReference>(Items(), ItemClasses::SuperWorker);
}

std::vector<LootBox> Inventory::LootBoxes() const {
    return ViewsOf<LootBox>(Items(), ItemClasses::LootBox);
}

std::vector<IncomeBoostItem> Inventory::IncomeBoosts() const {
    auto batteries = ViewsOf<IncomeBoostItem>(Items(), ItemClasses::IncomeBoost);
    // A battery that has left the catalog stays in the save, but there is nothing to use it for.
    std::erase_if(batteries, [](const IncomeBoostItem& battery) {
        return !CatalogDatabase::Instance().TryGetCatalogItem(battery.Data().ReferenceItemId());
    });
    return batteries;
}

Instance Inventory::Add(const CatalogItem& item, int count) {
    if (count < 0) {
        throw std::invalid_argument("Count can't be lower than 0");
    }
    // Each unit of such an item needs an instance of its own, while this call can return just one.
    if (!item.isStackable && count > 1) {
        throw Engine::InvalidOperation("Trying to add more than 1 non-stackable item. " + item.itemId);
    }
    Instance instance = item.isStackable ? AddToStack(item, count) : Create(item);
    Announce(instance, count);
    return instance;
}

std::vector<Instance> Inventory::Add(std::span<const std::string> itemIds) {
    std::vector<Instance> added;
    // Equal ids are counted first, so a stackable item that is listed three times is added and
    // announced once, with a count of 3.
    for (const auto& [id, count] : CountIds(itemIds)) {
        const CatalogItem& item = CatalogDatabase::Instance().GetCatalogItem(id);
        if (item.isStackable) {
            added.push_back(Add(item, count));
        } else {
            std::generate_n(std::back_inserter(added), count, [&] { return Add(item, 1); });
        }
    }
    return added;
}

Instance Inventory::GetByInstanceId(std::string_view instanceId) const {
    return Require(FindBy(Items(), &ItemInstance::itemInstanceId, instanceId), instanceId);
}

Instance Inventory::GetById(std::string_view itemId) const {
    return Require(TryGetById(itemId), itemId);
}

Instance Inventory::TryGetById(std::string_view itemId) const {
    return FindBy(Items(), &ItemInstance::itemId, itemId);
}

void Inventory::Remove(std::string_view instanceId) {
    const Instance instance = FindBy(Items(), &ItemInstance::itemInstanceId, instanceId);
    if (!instance) {
        Engine::Log::Error("InstanceId: {} is not in the inventory. ", instanceId);
    } else if (instance->remainingUses > 1) {
        --instance->remainingUses;
    } else {
        std::erase(model.inventory, instance);
    }
}

void Inventory::Remove(std::span<const std::string> instanceIds) {
    for (const std::string& instanceId : instanceIds) {
        Remove(instanceId);
    }
}

// The list is taken by value, so a caller may pass Items() itself: the loop walks the copy while
// the entries are erased from the original.
void Inventory::Remove(std::vector<Instance> instances) {
    for (const Instance& instance : instances) {
        Remove(instance->itemInstanceId);
    }
}

void Inventory::ApplyGlobalIncomeBoost(const IncomeBoostItem& incomeBoost) {
    IncomeBoostManager::Current().ActivateGlobalBoost(incomeBoost);
    // The item id is read after this removal, so for a last use it relies on the reference already
    // holding its item.
    Remove(incomeBoost.Data().ReferenceInstanceId());
    AnalyticsManager::ItemConsumed(incomeBoost.Data().ReferenceItemId());
    OnIncomeBoostConsumed.Raise();
}

RewardMap Inventory::OpenLootBox(const LootBox& lootBox) {
    // Looked up afresh, so that a box that is gone already cannot pay a second time.
    const Instance box = GetByInstanceId(lootBox.Data().ReferenceInstanceId());
    // The local pointer keeps the box alive after it has left the list, and its contents are read
    // from it below.
    Remove(box->itemInstanceId);
    Add(box->bundleContents);

    // The rewards are first counted by item id, then each id is replaced by an instance id.
    // Contents of x, x, y give x with 2 and y with 1. The contents must have been added by then,
    // since GetById throws for an item that is not owned.
    RewardMap rewards = CountIds(box->bundleContents);
    for (ItemCount& reward : rewards) {
        reward.id = GetById(reward.id)->itemInstanceId;
    }
    AnalyticsManager::ItemConsumed(box->itemId);
    OnLootBoxConsumed.Raise(box->itemId);
    return rewards;
}

Instance Inventory::Create(const CatalogItem& item) {
    // The list and the caller share the new instance, so uses that are set afterwards reach the
    // save too.
    return model.inventory.emplace_back(std::make_shared<ItemInstance>(item, prizeDrawer));
}

Instance Inventory::AddToStack(const CatalogItem& item, int count) {
    Instance stack = TryGetById(item.itemId);
    if (!stack) {
        stack = Create(item);
        // A new instance already starts with one unit's uses. Without this reset they would count
        // twice: 3 units of 2 uses would make 8 instead of 6.
        stack->remainingUses = 0;
    }
    stack->remainingUses += static_cast<std::uint32_t>(count) * item.consumable.usageCount;
    return stack;
}

// Runs after the uses have been raised, so listeners find the new total on the item. Items of
// other classes are added without an event.
void Inventory::Announce(const Instance& instance, int count) {
    if (instance->itemClass == ItemClasses::LootBox) {
        Analytics(analyticsModel).EarnLootBox();
        OnLootBoxObtained.Raise();
    } else if (instance->itemClass == ItemClasses::IncomeBoost) {
        OnIncomeBoostObtained.Raise();
    } else if (instance->itemClass == ItemClasses::SuperWorker) {
        Analytics(analyticsModel).EarnSuperWorkerCards(count);
        OnSuperWorkersObtained.Raise(SuperWorkerItemReference(instance), count);
    }
}
