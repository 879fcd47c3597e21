/*
 * Defines the effects of active skills as single bits, with a name for each, an operator to join
 * them into a set and a test for overlap.
 */
#pragma once

#include "engine/core/Enum.h"

/// What a leader's active skill does, as flags. A skill has exactly one.
enum class WorkerBoostEffect {
    None = 0,
    TripTime = 1,
    WorkSpeed = 2,
    UpgradeCost = 4,
    LoadSpeed = 8,
    UnloadSpeed = 16,
    SoftCurrencyGeneration = 32,
    MultiplyOutput = 64,
    // A bit of its own, not a union: Contains(MixedSpeeds, WorkSpeed) is false, as 128 & 2 is 0.
    MixedSpeeds = 128,
    SuperDrops = 256
};

inline Engine::EnumTable<WorkerBoostEffect> NamesOf(WorkerBoostEffect) {
    using enum WorkerBoostEffect;
    return {{None, "None"},
            {TripTime, "TripTime"},
            {WorkSpeed, "WorkSpeed"},
            {UpgradeCost, "UpgradeCost"},
            {LoadSpeed, "LoadSpeed"},
            {UnloadSpeed, "UnloadSpeed"},
            {SoftCurrencyGeneration, "SoftCurrencyGeneration"},
            {MultiplyOutput, "MultiplyOutput"},
            {MixedSpeeds, "MixedSpeeds"},
            {SuperDrops, "SuperDrops"}};
}

// An enum class has no built-in |, hence the casts. WorkSpeed | LoadSpeed is 2 | 8 = 10, which has
// no row in NamesOf.
constexpr WorkerBoostEffect operator|(WorkerBoostEffect left, WorkerBoostEffect right) {
    return static_cast<WorkerBoostEffect>(static_cast<int>(left) | static_cast<int>(right));
}

/// Whether two sets of effects have any in common.
constexpr bool Contains(WorkerBoostEffect source, WorkerBoostEffect flags) {
    // One shared bit is enough, not all of them. None shares no bit with anything, so it gives
    // false on either side.
    return (static_cast<int>(source) & static_cast<int>(flags)) != 0;
}
