/*
 * Builds a boost's values, either from the catalog entry of an owned battery or around a bare item
 * id that carries no values yet.
 */
#include "boosts/batteries/IncomeBoostItem.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "foundation/text/TimeFormatter.h"

namespace {

std::shared_ptr<ItemInstance> MakeLooseItem(std::string_view itemId) {
    auto item = std::make_shared<ItemInstance>();
    item->itemId = itemId;
    item->itemInstanceId = ItemInstance::NewInstanceId();
    return item;
}

} // namespace

IncomeBoostModel::IncomeBoostModel(std::shared_ptr<ItemInstance> battery) : ItemReference(std::move(battery)) {
    // An id that the catalog does not know leaves the defaults in place, so the duration and the
    // multiplier stay 0.
    if (const auto* definition = IncomeBoostCatalog::Instance().GetIncomeBoostData(ReferenceItemId())) {
        type = definition->Data().type;
        duration = definition->Data().duration;
        multiplier = definition->Data().multiplier;
        color = definition->Data().color;
    }
}

// Skips the catalog, so the four values keep their defaults even when the id has an entry there.
IncomeBoostModel::IncomeBoostModel(std::string_view itemId) : ItemReference(MakeLooseItem(itemId)) {}

std::string IncomeBoostModel::FormattedDuration() const {
    return TimeFormatter::Format(duration, ~TimeFormatterUnit::Days);
}

void IncomeBoostModel::Describe(Engine::Fields& fields) {
    ItemReference::Describe(fields);
    fields("Type", type);
    fields("Duration", duration);
    fields("Multiplier", multiplier);
    fields("Color", color);
}
