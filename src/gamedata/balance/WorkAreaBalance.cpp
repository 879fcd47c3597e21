/*
 * Builds the cost and capacity of work area levels and turns a row into output per second. The
 * base constructor grows both amounts from the row below, while at level 0 it leaves them to the
 * derived constructor, so a table has to be built upwards from level 0. Output divides the crew's
 * capacity by the length of a cycle, then applies the boost, the overall modifiers and the
 * research modifier that each derived class picks for its own kind.
 */
#include "gamedata/balance/WorkAreaBalance.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// An area is unlocked for a share of what it carries.
constexpr double FloorUnlockShare = 0.2;
// Taken from the level 0 capacity, not from the capacity the row has grown to.
constexpr double GroundUnlockShare = 0.01;

} // namespace

BaseWorkAreaBalance::BaseWorkAreaBalance(int level, const WorkAreaCommonCSV& common,
                                         const BaseWorkAreaBalance* previous)
    : band(&common), workerLevel(level) {
    // The derived constructor's body runs after this one and sets both amounts from its base
    // values.
    if (level == 0) {
        return;
    }
    if (!previous) {
        throw std::invalid_argument("A balance table must start at level 0.");
    }
    // The bonus counts only at the level the band itself names, not at other levels that share the
    // band. With a capacity multiplier of 1.1 and a bonus of 2, capacity grows 2.2 times at that
    // level and 1.1 times at the others. The cost ignores the bonus.
    const double bonus = level == common.level ? common.bonusCapacityMultiplier : 1;
    upgradeCost = previous->upgradeCost * common.costMultiplier;
    loadCapacity = previous->loadCapacity * (bonus * common.capacityMultiplier);
}

int BaseWorkAreaBalance::NextBoostLevel() const {
    const auto boosts = Boosts();
    // The binary search needs the milestones in ascending order. With 10, 25 and 50, level 10
    // gives 25 and level 50 gives 0.
    const auto next = std::ranges::upper_bound(boosts, workerLevel);
    return next == boosts.end() ? 0 : *next;
}

int BaseWorkAreaBalance::PreviousBoostLevel() const {
    const auto boosts = Boosts();
    const auto next = std::ranges::upper_bound(boosts, workerLevel);
    // Reaching begin means that no milestone has been passed or that there are none, and std::prev
    // must not be called then. With 10, 25 and 50, level 9 gives 0 and level 10 gives 10.
    return next == boosts.begin() ? 0 : *std::prev(next);
}

Number BaseWorkAreaBalance::GetTechPerSecond(int workers, const BalanceModifiers& hangar,
                                             const BalanceModifiers& global) const {
    // A default BalanceBoost stands for no boost, which keeps both figures on one formula.
    return GetBoostedTechPerSecond(workers, BalanceBoost(), hangar, global);
}

Number BaseWorkAreaBalance::GetBoostedTechPerSecond(int workers, const BalanceBoost& boost,
                                                    const BalanceModifiers& hangar,
                                                    const BalanceModifiers& global) const {
    // The boost scales each phase separately. Phases of 2, 6 and 2 with a trip factor of 0.5 make
    // a cycle of 7 instead of 10. The sum is a divisor, so it must not be zero.
    const float cycle =
        LoadTime() * boost.loadTime + RoundTripTime() * boost.tripTime + UnloadTime() * boost.unloadTime;
    // Modifiers multiply and do not add up: a hangar factor of 2 and a global factor of 1.5 triple
    // the output.
    return GetTotalCapacity(workers) / Number(cycle) * boost.production * hangar.overallProduction *
           global.overallProduction * GetProductionResearchModifier(hangar, global);
}

EngineerBalance::EngineerBalance(int floor, int level, const EngineerCommonCSV& common,
                                 const EngineerBaseValuesCSV& baseValues, const EngineerBalance* previous)
    : BaseWorkAreaBalance(level, common, previous), floorLevel(floor) {
    if (level == 0) {
        upgradeCost = Number(baseValues.baseCostFirstFloor);
        double capacityFactor = 1;
        // Floors count from 0, which keeps the plain base values. Floor 3 multiplies three times,
        // so a base cost of 100 and a multiplier of 10 give 100,000.
        for (int below = 0; below < floor; ++below) {
            upgradeCost *= baseValues.multiplierCostNewFloor;
            capacityFactor *= baseValues.multiplierCapacityNewFloor;
        }
        loadCapacity = Number(baseValues.baseCapacityFirstFloor) * capacityFactor;
    }
}

Number EngineerBalance::UnlockCost() const {
    // Follows this row's own capacity, so the row that is asked matters: a capacity of 500 costs
    // 100.
    return loadCapacity * FloorUnlockShare;
}

float EngineerBalance::GetProductionResearchModifier(const BalanceModifiers& hangar,
                                                     const BalanceModifiers& global) const {
    return hangar.platformProduction * global.platformProduction;
}

std::string EngineerBalance::ToString() const {
    return fmt::format("Floor={}, Level={}, TripTime={}, WorkTime={}, WorkerCount={}, UpgradeCost={}, "
                       "WorkerCapacity={}, TotalCapacity={}",
                       floorLevel, WorkerLevel(), RoundTripTime(), UnloadTime(), WorkerCount(), upgradeCost.ToString(),
                       loadCapacity.ToString(), GetTotalCapacity(WorkerCount()).ToString());
}

SingleWorkAreaBalance::SingleWorkAreaBalance(int level, const WorkAreaCommonCSV& common,
                                             const WorkAreaBaseValuesCSV& baseValues,
                                             const BaseWorkAreaBalance* previous)
    : BaseWorkAreaBalance(level, common, previous), baseCapacity(baseValues.baseCapacity) {
    if (level == 0) {
        upgradeCost = Number(baseValues.baseCost);
        loadCapacity = Number(baseValues.baseCapacity);
    }
}

Number SingleWorkAreaBalance::UnlockCost() const {
    // Each row keeps the base capacity, so the price does not grow with the level. A base of 1000
    // costs 10.
    return Number(baseCapacity * GroundUnlockShare);
}

std::span<const int> ElevatorBalance::WorkerCountIncreaseLevels() const {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array FromTheStart{0};
    return FromTheStart;
}

float ElevatorBalance::GetProductionResearchModifier(const BalanceModifiers& hangar,
                                                     const BalanceModifiers& global) const {
    return hangar.elevatorProduction * global.elevatorProduction;
}

std::string ElevatorBalance::ToString() const {
    return fmt::format("Level={}, TripTime={}, UpgradeCost={}, Capacity={}", WorkerLevel(), RoundTripTime(),
                       upgradeCost.ToString(), loadCapacity.ToString());
}

float DelivererBalance::GetProductionResearchModifier(const BalanceModifiers& hangar,
                                                      const BalanceModifiers& global) const {
    return hangar.delivererProduction * global.delivererProduction;
}

std::string DelivererBalance::ToString() const {
    return fmt::format("Level={}, TripTime={}, WorkerCount={}, LevelUpCost={}, WorkerCapacity={}, TotalCapacity={}",
                       WorkerLevel(), RoundTripTime(), WorkerCount(), upgradeCost.ToString(), loadCapacity.ToString(),
                       GetTotalCapacity(WorkerCount()).ToString());
}
