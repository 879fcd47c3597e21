/*
 * Stores one factor for each kind of modifier in an array whose index is the enumerator. Derived
 * classes fill it through the protected setters, and readers ask by enumerator or through the
 * named getters. Writing a value tells nobody; listeners learn of it when the derived class raises
 * OnChange. HangarModifiersManager uses the same interface to read its sources and to publish
 * their combination.
 */
#pragma once

#include "engine/core/Event.h"

#include <array>

/// The ways in which research and leaders change a hangar. All are factors for which 1 is neutral; the two speeds
/// scale durations, so that less is faster.
enum class HangarModifier {
    // The enumerators serve as array indexes and are looped over by number, so they must run from
    // 0 without gaps.
    PlatformUpgradeCost,
    DelivererUpgradeCost,
    ElevatorUpgradeCost,
    OverallUpgradeCost,
    PlatformProduction,
    DelivererProduction,
    ElevatorProduction,
    OverallProduction,
    BuildGoal,
    FuelGoal,
    PayloadCost,
    DropItemProbability,
    DropItemFuelProbability,
    DropItemValue,
    DropItemFuelValue,
    // A value of 0.8 turns a duration of 10 seconds into 8.
    OverallWorkSpeed,
    // Has to stay last, because ModifierCount is derived from it. An enumerator added after it
    // would be left out of the array and of the loop that combines the sources.
    OverallMoveSpeed,
};

/// A set of all the modifiers, each starting at 1. A source sets its values, then raises OnChange.
class IHangarModifiers : public Engine::Tracked {
public:
    // The last index is 16, which makes 17 values.
    static constexpr std::size_t ModifierCount = static_cast<std::size_t>(HangarModifier::OverallMoveSpeed) + 1;

    Engine::Event<> OnChange;

    // The access is checked: a number outside the enumeration throws std::out_of_range instead of
    // reading past the array.
    float Modifier(HangarModifier modifier) const { return values.at(static_cast<std::size_t>(modifier)); }

    // The named getters are shorthand for Modifier and hold no values of their own, so a new
    // enumerator can be read without one.
    float PlatformUpgradeCostModifier() const { return Modifier(HangarModifier::PlatformUpgradeCost); }
    float DelivererUpgradeCostModifier() const { return Modifier(HangarModifier::DelivererUpgradeCost); }
    float ElevatorUpgradeCostModifier() const { return Modifier(HangarModifier::ElevatorUpgradeCost); }
    float OverallUpgradeCostModifier() const { return Modifier(HangarModifier::OverallUpgradeCost); }
    float PlatformProductionModifier() const { return Modifier(HangarModifier::PlatformProduction); }
    float DelivererProductionModifier() const { return Modifier(HangarModifier::DelivererProduction); }
    float ElevatorProductionModifier() const { return Modifier(HangarModifier::ElevatorProduction); }
    float OverallProductionModifier() const { return Modifier(HangarModifier::OverallProduction); }
    float BuildGoalModifier() const { return Modifier(HangarModifier::BuildGoal); }
    float FuelGoalModifier() const { return Modifier(HangarModifier::FuelGoal); }
    float PayloadCostModifier() const { return Modifier(HangarModifier::PayloadCost); }
    float DropItemProbabilityModifier() const { return Modifier(HangarModifier::DropItemProbability); }
    float DropItemFuelProbabilityModifier() const { return Modifier(HangarModifier::DropItemFuelProbability); }
    float DropItemValueModifier() const { return Modifier(HangarModifier::DropItemValue); }
    float DropItemFuelValueModifier() const { return Modifier(HangarModifier::DropItemFuelValue); }
    float OverallWorkSpeedModifier() const { return Modifier(HangarModifier::OverallWorkSpeed); }
    float OverallMoveSpeedModifier() const { return Modifier(HangarModifier::OverallMoveSpeed); }

protected:
    // The array itself starts with zeros, which as factors would wipe out whatever they scale, so
    // the neutral 1 is filled in before a derived class sets anything.
    IHangarModifiers() { ResetModifiers(); }

    // Raises no event, so that a source can write several values and then announce them together.
    void SetModifier(HangarModifier modifier, float value) { values.at(static_cast<std::size_t>(modifier)) = value; }
    // Lets a source start again from neutral and then set only the modifiers that it changes. It
    // is silent too, so OnChange has to follow.
    void ResetModifiers() { values.fill(1); }

private:
    std::array<float, ModifierCount> values{};
};
