#pragma once

#include "engine/core/Enum.h"

/// The rarity of a leader or a loot box.
enum class Tier { Default = -1, Common, Rare, Epic, Legendary };

inline Engine::EnumTable<Tier> NamesOf(Tier) {
    using enum Tier;
    return {{Default, "Default"}, {Common, "Common"}, {Rare, "Rare"}, {Epic, "Epic"}, {Legendary, "Legendary"}};
}
