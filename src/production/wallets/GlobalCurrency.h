#pragma once

#include "engine/core/Fields.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"

#include <algorithm>
#include <vector>

/// The coins of one planet in old saves.
struct PlanetCurrency {
    void Describe(Engine::Fields& fields) {
        fields("planet", planet);
        fields("currency", currency);
    }

    int planet = 0;
    Number currency;
};

/// How old saves kept coins, planet by planet. Only the save migrations read it.
struct GlobalCurrency {
    Number GetPlanetCurrency(int planet) const {
        const auto found = std::ranges::find(hangars, planet, &PlanetCurrency::planet);
        return found == hangars.end() ? Number::Zero : found->currency;
    }

    void SetPlanetCurrency(int planet, const Number& currency) {
        const auto found = std::ranges::find(hangars, planet, &PlanetCurrency::planet);
        (found == hangars.end() ? hangars.emplace_back() : *found) = {planet, currency};
    }

    void Describe(Engine::Fields& fields) {
        fields("TotalEarned", totalEarned);
        fields("hangars", hangars);
    }

    Number totalEarned;
    std::vector<PlanetCurrency> hangars{{HangarId::FirstHangar.Planet(), Number::Zero}};
};
