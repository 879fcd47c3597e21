#pragma once

#include "engine/core/Ref.h"
#include "inventory/ItemCounts.h"
#include "production/wallets/Currency.h"

#include <optional>

class BaseSpriteContainer;
struct CatalogItem;

/// One reward, as data describes it: something that can be shown and granted.
class IRewardModel {
public:
    virtual ~IRewardModel() = default;

    /// An item id, a currency's name or a drop table's id.
    virtual std::string Id() const = 0;
    virtual int Amount() const = 0;
    /// False for a record that the data left empty.
    virtual bool HasValue() const = 0;
    virtual const Engine::Sprite* GetIcon() const = 0;
    /// A pooled icon, for ItemSpriteContainerManager::SetContainerSprite().
    virtual Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const = 0;
};

/// So many of one catalog item. The silent operations grant without a popup.
class ItemRewardModel final : public IRewardModel {
public:
    static void ApplyItemReward(std::string_view itemId, int amount);
    static void ApplyItemRewardSilent(std::string_view itemId, int amount);
    static void ApplyItemRewardSilent(const ItemCounts& items);
    /// Presents leader cards as one opened box.
    static void ApplyItemRewardAsLootBox(const ItemCounts& items);

    ItemRewardModel() = default;
    ItemRewardModel(std::string id, int count) : itemId(std::move(id)), amount(count) {}

    std::string Id() const override { return itemId; }
    int Amount() const override { return amount; }
    void SetAmount(int count) { amount = count; }
    bool HasValue() const override { return !itemId.empty(); }
    const Engine::Sprite* GetIcon() const override;
    Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const override;
    const ::CatalogItem& CatalogItem() const;

    void ApplyItemReward() const { ApplyItemReward(itemId, amount); }
    void ApplyItemRewardSilent() const { ApplyItemRewardSilent(itemId, amount); }

    void Describe(Engine::Fields& fields);

private:
    std::string itemId;
    int amount = 0;
};

/// An amount of a currency. For coins the amount counts seconds of idle income, so the reward keeps up with the player.
class CurrencyRewardModel final : public IRewardModel {
public:
    static void ApplyReward(const Currency& currency, CurrencyEarnSource source);
    static void ApplyRewardSilent(const Currency& currency, CurrencyEarnSource source);

    CurrencyRewardModel() = default;
    CurrencyRewardModel(CurrencyType currencyType, int count) : type(currencyType), amount(count) {}

    std::string Id() const override;
    int Amount() const override { return amount; }
    bool HasValue() const override { return amount != 0; }
    const Engine::Sprite* GetIcon() const override;
    Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const override;
    CurrencyType Type() const { return type; }

    /// What granting it now would give.
    Currency CurrencyReward() const { return Currency(amount, type).AsAbsolute(); }
    std::string GetAmountText() const { return CurrencyReward().ToFormattedString(); }

    void ApplyReward(CurrencyEarnSource source) const { ApplyReward(CurrencyReward(), source); }
    void ApplyRewardSilent(CurrencyEarnSource source) const { ApplyRewardSilent(CurrencyReward(), source); }

    void Describe(Engine::Fields& fields);

private:
    CurrencyType type = CurrencyType::Soft;
    int amount = 0;
};

enum class DropTableType { SuperWorker, IncomeBoost, Generic };

/// So many draws from a table. It draws once, on first use, so it grants exactly what it has shown.
class DropTableRewardModel final : public IRewardModel {
public:
    DropTableRewardModel() = default;
    DropTableRewardModel(std::string id, int draws) : tableId(std::move(id)), amount(draws) {}

    std::string Id() const override { return tableId; }
    /// The number of prizes, which is more than the draws when one of them was a box.
    int Amount() const override { return static_cast<int>(Prizes().size()); }
    bool HasValue() const override { return !tableId.empty(); }
    const Engine::Sprite* GetIcon() const override;
    Engine::Ref<BaseSpriteContainer> GetSpriteContainer() const override;

    /// Item ids. A drawn box is replaced by its contents.
    const std::vector<std::string>& Prizes() const;
    DropTableType Type() const;
    void ApplyDropTableReward() const;

    void Describe(Engine::Fields& fields);

private:
    std::string tableId;
    int amount = 0;
    mutable std::optional<std::vector<std::string>> prizes;
};

/// A reward of any kind: the data fills in one of the three parts.
class GenericRewardModel {
public:
    GenericRewardModel() = default;
    GenericRewardModel(ItemRewardModel itemPart, CurrencyRewardModel currencyPart, DropTableRewardModel dropTablePart)
        : item(std::move(itemPart)), currency(std::move(currencyPart)), dropTable(std::move(dropTablePart)) {}
    virtual ~GenericRewardModel() = default;

    const ItemRewardModel& Item() const { return item; }
    const CurrencyRewardModel& Currency() const { return currency; }
    const DropTableRewardModel& DropTable() const { return dropTable; }

    /// The first part that has a value, or else the drop table.
    virtual const IRewardModel& Reward() const;

    void Describe(Engine::Fields& fields);

private:
    ItemRewardModel item;
    CurrencyRewardModel currency;
    DropTableRewardModel dropTable;
};
