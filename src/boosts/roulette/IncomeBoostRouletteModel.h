#pragma once

#include "engine/core/Fields.h"
#include "foundation/SerializableDateTime.h"

/// The saved state of the prize wheel. The spins left in a series are not saved.
struct IncomeBoostRouletteModel {
    void Describe(Engine::Fields& fields) {
        fields("totalSpins", totalSpins);
        fields("cooldownEndTime", cooldownEndTime);
    }

    int totalSpins = 0;
    /// In UTC. A date in the past means that no cooldown runs.
    SerializableDateTime cooldownEndTime;
};
