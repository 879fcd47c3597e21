/*
 * Names the kinds of offer and pairs each with its text form.
 */
#pragma once

#include "engine/core/Enum.h"

enum class OfferType { PiggyBank, ValuePack, RegionPack };

inline Engine::EnumTable<OfferType> NamesOf(OfferType) {
    using enum OfferType;
    return {{PiggyBank, "PiggyBank"}, {ValuePack, "ValuePack"}, {RegionPack, "RegionPack"}};
}
