#pragma once

#include "boosts/IncomeBoostType.h"
#include "gamedata/ids/IncomeBoostColor.h"
#include "inventory/ItemReference.h"

/// What a boost does, together with the item that it comes from.
class IncomeBoostModel : public ItemReference {
public:
    IncomeBoostModel() = default;
    /// An owned battery, with the values of its definition.
    explicit IncomeBoostModel(std::shared_ptr<ItemInstance> battery);
    /// A boost that comes from no item, such as the space dog's. The caller fills in its values.
    explicit IncomeBoostModel(std::string_view itemId);

    /// A day or more shows as hours.
    std::string FormattedDuration() const;
    void Describe(Engine::Fields& fields);

    IncomeBoostType type = IncomeBoostType::Local;
    /// In seconds.
    float duration = 0;
    float multiplier = 0;
    IncomeBoostColor color = IncomeBoostColor::White;
};

/// A boost that is ready to be used: what the inventory lists, the shop grants and the boost manager consumes.
class IncomeBoostItem {
public:
    explicit IncomeBoostItem(std::shared_ptr<ItemInstance> item) : data(std::move(item)) {}
    explicit IncomeBoostItem(IncomeBoostModel model) : data(std::move(model)) {}

    const IncomeBoostModel& Data() const { return data; }

private:
    IncomeBoostModel data;
};
