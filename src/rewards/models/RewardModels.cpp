/*
 * Shows and grants rewards that data describes. Items go to the inventory and currencies are
 * earned through Currency, while a drop table is first drawn into item ids that then take the item
 * path. The plain operations call their silent counterparts and then show feedback, so the grant
 * itself is written once for both. GenericRewardModel holds one part of each kind and picks the
 * one to use.
 */
#include "rewards/models/RewardModels.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "foundation/text/Strings.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "inventory/lootboxes/LootBoxCatalog.h"
#include "leaders/SuperWorkerCatalog.h"

namespace {

const CatalogItem& ItemOf(std::string_view itemId) {
    return CatalogDatabase::Instance().GetCatalogItem(itemId);
}

/// Follows tables and boxes down to plain items.
void Expand(const std::string& id, std::vector<std::string>& prizes) {
    // A null result is how a table's id is told from an item's. A draw may name another table or a
    // box, hence the recursion, which ends only if the data leads to plain items at last.
    const CatalogItem* item = CatalogDatabase::Instance().TryGetCatalogItem(id);
    if (!item) {
        Expand(CatalogDatabase::Instance().GetDropTable(id).DrawPrize(), prizes);
    } else if (item->itemClass == ItemClasses::LootBox) {
        // The box itself is not a prize: a box with three plain items adds three ids and not its
        // own.
        const ItemInstance box(*item);
        for (const std::string& content : box.bundleContents) {
            Expand(content, prizes);
        }
    } else {
        prizes.push_back(id);
    }
}

} // namespace

void ItemRewardModel::ApplyItemReward(std::string_view itemId, int amount) {
    ApplyItemRewardSilent(itemId, amount);
    ItemEarnedFeedback::Current().ShowCatalogItem(ItemOf(itemId), amount);
}

void ItemRewardModel::ApplyItemRewardSilent(std::string_view itemId, int amount) {
    Inventory::Current().Add(ItemOf(itemId), amount);
}

void ItemRewardModel::ApplyItemRewardSilent(const ItemCounts& items) {
    for (const auto& [id, count] : items) {
        ApplyItemRewardSilent(id, count);
    }
}

void ItemRewardModel::ApplyItemRewardAsLootBox(const ItemCounts& items) {
    RewardMap rewards;
    for (const auto& [id, count] : items) {
        // The feedback needs the ids of the instances, which exist once the inventory has added
        // the items, so all are granted before the box is shown.
        rewards.push_back({Inventory::Current().Add(ItemOf(id), count)->itemInstanceId, count});
    }
    ItemEarnedFeedback::Current().ShowSuperWorkerAsLootBox(rewards);
}

const Engine::Sprite* ItemRewardModel::GetIcon() const {
    return CatalogItem().Sprite();
}

Engine::Ref<ISpriteContainer> ItemRewardModel::GetSpriteContainer() const {
    return ItemSpriteContainerManager::Current().GetItemSpriteContainer(itemId);
}

const CatalogItem& ItemRewardModel::CatalogItem() const {
    return ItemOf(itemId);
}

void ItemRewardModel::Describe(Engine::Fields& fields) {
    fields("itemId", itemId);
    fields("amount", amount);
}

// Grants the currency as given. The member overload converts the stored amount with
// CurrencyReward() first, which matters for coins, whose amount counts seconds of income.
void CurrencyRewardModel::ApplyReward(const Currency& currency, CurrencyEarnSource source) {
    ApplyRewardSilent(currency, source);
    ItemEarnedFeedback::Current().ShowCurrency(currency);
}

void CurrencyRewardModel::ApplyRewardSilent(const Currency& currency, CurrencyEarnSource source) {
    currency.EarnSilent(source);
}

std::string CurrencyRewardModel::Id() const {
    return Engine::EnumName(type);
}

const Engine::Sprite* CurrencyRewardModel::GetIcon() const {
    return CurrencyDatabase::Instance().GetByType(type).icon;
}

Engine::Ref<ISpriteContainer> CurrencyRewardModel::GetSpriteContainer() const {
    return ItemSpriteContainerManager::Current().GetCurrencySpriteContainer(CurrencyReward());
}

void CurrencyRewardModel::Describe(Engine::Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

const Engine::Sprite* DropTableRewardModel::GetIcon() const {
    // Asking for the type draws the prizes if nothing has yet, so showing the icon already settles
    // what will be granted.
    const DropTableType type = Type();
    if (type == DropTableType::SuperWorker) {
        return SuperWorkerPortraitDatabase::Instance().BundleIcon();
    }
    const bool isBatteries = type == DropTableType::IncomeBoost;
    return ItemOf(isBatteries ? IncomeBoostCatalog::LocalBoost00 : LootBoxCatalog::SuperMissionLootBox).Sprite();
}

Engine::Ref<ISpriteContainer> DropTableRewardModel::GetSpriteContainer() const {
    return ItemSpriteContainerManager::Current().GetCustomSpriteContainer(GetIcon());
}

// Draws on the first call and returns the same list afterwards, whichever method asked first.
// Three draws of which one is a box of two items give four ids. A copy made before the first call
// draws for itself; one made later carries the same prizes.
const std::vector<std::string>& DropTableRewardModel::Prizes() const {
    if (!prizes) {
        std::vector<std::string> drawn;
        for (int draw = 0; draw < amount; ++draw) {
            Expand(tableId, drawn);
        }
        // Stored once complete. An empty list still counts as drawn, because the optional then has
        // a value.
        prizes = std::move(drawn);
    }
    return *prizes;
}

// One prize of another kind is enough to change the type: a leader card and a battery together are
// Generic. An empty list passes the first test.
DropTableType DropTableRewardModel::Type() const {
    const auto allBeginWith = [this](std::string_view prefix) {
        return std::ranges::all_of(
            Prizes(), [prefix](const std::string& id) { return StringExtensions::StartsWithIgnoreCase(id, prefix); });
    };
    if (allBeginWith(SuperWorkerCatalog::Prefix)) {
        return DropTableType::SuperWorker;
    }
    return allBeginWith(IncomeBoostCatalog::Prefix) ? DropTableType::IncomeBoost : DropTableType::Generic;
}

void DropTableRewardModel::ApplyDropTableReward() const {
    // Repeated ids are merged, so drawing A, A and B grants two of A and one of B, with one popup
    // for each id instead of one for each draw.
    const ItemCounts items = CountIds(Prizes());
    if (Type() == DropTableType::SuperWorker) {
        ItemRewardModel::ApplyItemRewardAsLootBox(items);
        return;
    }
    for (const auto& [id, count] : items) {
        ItemRewardModel::ApplyItemReward(id, count);
    }
}

// The drawn prizes are not described, so a model filled from data starts undrawn.
void DropTableRewardModel::Describe(Engine::Fields& fields) {
    fields("tableId", tableId);
    fields("amount", amount);
}

// The order decides if the data fills in more than one part. With all of them empty the result is
// the drop table, whose HasValue() is false. The reference points into this object and must not
// outlive it.
const IRewardModel& GenericRewardModel::Reward() const {
    if (item.HasValue()) {
        return item;
    }
    if (currency.HasValue()) {
        return currency;
    }
    return dropTable;
}

void GenericRewardModel::Describe(Engine::Fields& fields) {
    fields("item", item);
    fields("currency", currency);
    fields("dropTable", dropTable);
}
