#pragma once

#include "boosts/IncomeBoostType.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "foundation/HangarId.h"

/// The saved record of one running income boost. It runs on the wall clock, also while the game is closed.
struct IncomeBoostActivation {
    Engine::TimeSpan DurationSpan() const { return Engine::TimeSpan::FromSeconds(duration); }
    /// No later than now: a saved start after now, which the manager holds, has the whole duration left.
    Engine::DateTime StartDate() const { return std::min(startDate, Engine::DateTime::UtcNow()); }
    Engine::DateTime EndDate() const { return StartDate() + DurationSpan(); }
    /// Negative once the boost has run out.
    Engine::TimeSpan TimeLeft() const { return EndDate() - Engine::DateTime::UtcNow(); }
    /// In seconds, up to the duration.
    double TimeSpent() const;
    void IncreaseDuration(double seconds) { duration += seconds; }

    std::string ToString() const;
    /// The type takes no part.
    bool operator==(const IncomeBoostActivation& other) const;
    void Describe(Engine::Fields& fields);

    HangarId hangar = HangarId::Invalid;
    IncomeBoostType boostType = IncomeBoostType::Local;
    Engine::DateTime startDate;
    float multiplier = 0;
    /// In seconds.
    double duration = 0;
    /// A battery's catalog id, "InstantBoost" or "RouletteBoost".
    std::string id;
};
