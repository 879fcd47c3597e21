#pragma once

/// The modifiers of a hangar, or the global ones, as far as balance rows read them.
///
/// A modifier source converts to this, so the tables need not know the research and leaders that feed it.
struct BalanceModifiers {
    float overallProduction = 1;
    float platformProduction = 1;
    float elevatorProduction = 1;
    float delivererProduction = 1;
    float buildGoal = 1;
    float payloadCost = 1;

    BalanceModifiers() = default;

    template <class Source>
        requires requires(const Source& source) { source.OverallProductionModifier(); }
    BalanceModifiers(const Source& source)
        : overallProduction(source.OverallProductionModifier()),
          platformProduction(source.PlatformProductionModifier()),
          elevatorProduction(source.ElevatorProductionModifier()),
          delivererProduction(source.DelivererProductionModifier()), buildGoal(source.BuildGoalModifier()),
          payloadCost(source.PayloadCostModifier()) {}
};

/// A work area's boost as far as balance rows read it. The first three factors scale durations.
struct BalanceBoost {
    float loadTime = 1;
    float tripTime = 1;
    float unloadTime = 1;
    float production = 1;

    BalanceBoost() = default;

    template <class Boost>
        requires requires(const Boost& boost) { boost.ProductionMultiplier(); }
    BalanceBoost(const Boost& boost)
        : loadTime(boost.LoadSpeedMultiplier()), tripTime(boost.TripTimeMultiplier()),
          unloadTime(boost.UnloadSpeedMultiplier()), production(boost.ProductionMultiplier()) {}
};
