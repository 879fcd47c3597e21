#pragma once

#include "engine/core/Enum.h"

/// How far the player has come with a hangar, as the universe map shows it.
enum class HangarState {
    Hidden = 0,
    /// Shown, but not yet bought.
    Locked = 1,
    /// Bought, but never entered.
    New = 2,
    Unlocked = 3,
};

inline Engine::EnumTable<HangarState> NamesOf(HangarState) {
    using enum HangarState;
    return {{Hidden, "Hidden"}, {Locked, "Locked"}, {New, "New"}, {Unlocked, "Unlocked"}};
}

constexpr bool IsReached(HangarState state) {
    return state == HangarState::New || state == HangarState::Unlocked;
}
