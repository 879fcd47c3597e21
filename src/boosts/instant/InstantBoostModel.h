#pragma once

#include "engine/core/Fields.h"

/// The saved state of the space dog's boost.
struct InstantBoostModel {
    void Describe(Engine::Fields& fields) { fields("totalInteractionCount", totalInteractionCount); }

    /// The boosts claimed so far. The first one is free.
    int totalInteractionCount = 0;
};
