#pragma once

#include "engine/core/Enum.h"

/// The four wallets of the player.
enum class CurrencyType { Soft, Hard, Ad, Skill };

inline Engine::EnumTable<CurrencyType> NamesOf(CurrencyType) {
    using enum CurrencyType;
    return {{Soft, "Soft"}, {Hard, "Hard"}, {Ad, "Ad"}, {Skill, "Skill"}};
}
