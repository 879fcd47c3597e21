#pragma once

#include "foundation/Number.h"
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceFactors.h"
#include "gamedata/balance/BalanceTables.h"

#include <span>
#include <string>
#include <vector>

/// What a work area costs, carries and produces at one level. Each row is built from the level below it and never
/// changes. There are a quarter of a million of them, so a row points into its tables, which must outlive it, for all
/// that it shares with its neighbours.
class BaseWorkAreaBalance {
public:
    virtual ~BaseWorkAreaBalance() = default;

    int WorkerLevel() const { return workerLevel; }
    virtual int MaxLevel() const = 0;

    int WorkerCount() const { return band->workerCount; }
    virtual int MaxWorkers() const = 0;
    /// The first level of each crew size, starting with 0.
    virtual std::span<const int> WorkerCountIncreaseLevels() const = 0;

    float LoadTime() const { return band->loadTime; }
    float UnloadTime() const { return band->unloadTime; }
    float RoundTripTime() const { return band->tripTime; }

    virtual Number UnlockCost() const = 0;
    /// The price of going from this level to the next.
    const Number& UpgradeCost() const { return upgradeCost; }
    /// What one worker carries in a cycle.
    const Number& LoadCapacity() const { return loadCapacity; }

    /// The milestone levels of this kind of work area.
    virtual std::span<const int> Boosts() const = 0;
    /// Paid for reaching this level, if it is a milestone.
    int HardCurrencyPerBoost() const { return band->hardCurrencyPerBoost; }
    /// The first milestone above this level, or 0.
    int NextBoostLevel() const;
    /// The last milestone at or below this level, or 0.
    int PreviousBoostLevel() const;

    Number GetTotalCapacity(int workers) const { return loadCapacity * workers; }
    /// The output of a second, without and with the area's boost.
    Number GetTechPerSecond(int workers, const BalanceModifiers& hangar, const BalanceModifiers& global) const;
    Number GetBoostedTechPerSecond(int workers, const BalanceBoost& boost, const BalanceModifiers& hangar,
                                   const BalanceModifiers& global) const;
    virtual float GetProductionResearchModifier(const BalanceModifiers& hangar,
                                                const BalanceModifiers& global) const = 0;

    virtual std::string ToString() const = 0;

protected:
    /// Grows cost and capacity from `previous`. Level 0 has none, and the derived class supplies them.
    BaseWorkAreaBalance(int level, const WorkAreaCommonCSV& common, const BaseWorkAreaBalance* previous);
    BaseWorkAreaBalance(const BaseWorkAreaBalance&) = default;

    Number upgradeCost;
    Number loadCapacity;

private:
    const WorkAreaCommonCSV* band;
    int workerLevel;
};

/// A row of any kind, as work areas and their screens hold it.
using IWorkAreaBalance = BaseWorkAreaBalance;

/// One level of one engineer floor.
class EngineerBalance final : public BaseWorkAreaBalance {
public:
    static constexpr int MAX_LEVEL = Settings::WorkerSettings::ENGINEER_MAX_LEVEL;
    /// Both describe the first hangar of the table set that was built last.
    static inline int MaxEngineerWorkers = 0;
    static inline std::vector<int> EngineerWorkerCountIncreaseLevels;

    EngineerBalance(int floor, int level, const EngineerCommonCSV& common, const EngineerBaseValuesCSV& baseValues,
                    const EngineerBalance* previous);

    int FloorLevel() const { return floorLevel; }

    Number UnlockCost() const override;
    int MaxLevel() const override { return MAX_LEVEL; }
    int MaxWorkers() const override { return MaxEngineerWorkers; }
    std::span<const int> WorkerCountIncreaseLevels() const override { return EngineerWorkerCountIncreaseLevels; }
    std::span<const int> Boosts() const override { return Settings::WorkerSettings::ENGINEER_BOOSTS; }
    float GetProductionResearchModifier(const BalanceModifiers& hangar, const BalanceModifiers& global) const override;
    std::string ToString() const override;

private:
    int floorLevel;
};

/// One level of a work area that a hangar has only one of.
class SingleWorkAreaBalance : public BaseWorkAreaBalance {
public:
    Number UnlockCost() const override;

protected:
    SingleWorkAreaBalance(int level, const WorkAreaCommonCSV& common, const WorkAreaBaseValuesCSV& baseValues,
                          const BaseWorkAreaBalance* previous);

private:
    double baseCapacity;
};

/// One level of the elevator, which always has a single operator.
class ElevatorBalance final : public SingleWorkAreaBalance {
public:
    static constexpr int MAX_LEVEL = Settings::WorkerSettings::ELEVATOR_MAX_LEVEL;

    ElevatorBalance(int level, const ElevatorCommonCSV& common, const ElevatorBaseValuesCSV& baseValues,
                    const ElevatorBalance* previous)
        : SingleWorkAreaBalance(level, common, baseValues, previous) {}

    int MaxLevel() const override { return MAX_LEVEL; }
    int MaxWorkers() const override { return 1; }
    std::span<const int> WorkerCountIncreaseLevels() const override;
    std::span<const int> Boosts() const override { return Settings::WorkerSettings::ELEVATOR_BOOSTS; }
    float GetProductionResearchModifier(const BalanceModifiers& hangar, const BalanceModifiers& global) const override;
    std::string ToString() const override;
};

/// One level of the deliverers, who take no time to unload.
class DelivererBalance final : public SingleWorkAreaBalance {
public:
    static constexpr int MAX_LEVEL = Settings::WorkerSettings::DELIVERER_MAX_LEVEL;
    /// Both describe the first hangar of the table set that was built last.
    static inline int MaxDelivererWorkers = 0;
    static inline std::vector<int> DelivererWorkerCountIncreaseLevels;

    DelivererBalance(int level, const DelivererCommonCSV& common, const DelivererBaseValuesCSV& baseValues,
                     const DelivererBalance* previous)
        : SingleWorkAreaBalance(level, common, baseValues, previous) {}

    int MaxLevel() const override { return MAX_LEVEL; }
    int MaxWorkers() const override { return MaxDelivererWorkers; }
    std::span<const int> WorkerCountIncreaseLevels() const override { return DelivererWorkerCountIncreaseLevels; }
    std::span<const int> Boosts() const override { return Settings::WorkerSettings::DELIVERER_BOOSTS; }
    float GetProductionResearchModifier(const BalanceModifiers& hangar, const BalanceModifiers& global) const override;
    std::string ToString() const override;
};
