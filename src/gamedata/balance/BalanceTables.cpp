/*
 * Fills table rows from CSV by handing the fields to the row in column order, so the order of the
 * arguments is the table's layout and must change together with it.
 */
#include "gamedata/balance/BalanceTables.h"

#include "foundation/data/CSV.h"

void EngineerBaseValuesCSV::Read(const CSVRow& row) {
    row.ReadColumns(hangarId, baseCostFirstFloor, baseCapacityFirstFloor, multiplierCostNewFloor,
                    multiplierCapacityNewFloor);
}

void WorkAreaBaseValuesCSV::Read(const CSVRow& row) {
    row.ReadColumns(hangarId, baseCost, baseCapacity);
}

void EngineerCommonCSV::Read(const CSVRow& row) {
    row.ReadColumns(level, loadTime, tripTime, unloadTime, workerCount, costMultiplier, capacityMultiplier,
                    bonusCapacityMultiplier, hardCurrencyPerBoost);
}

// There is no worker count or bonus here, so both keep their neutral 1.
void ElevatorCommonCSV::Read(const CSVRow& row) {
    row.ReadColumns(level, loadTime, tripTime, unloadTime, costMultiplier, capacityMultiplier, hardCurrencyPerBoost);
}

// Unlike the engineers' table, the worker count follows the multipliers, and unloadTime stays 0
// for want of a column.
void DelivererCommonCSV::Read(const CSVRow& row) {
    row.ReadColumns(level, loadTime, tripTime, costMultiplier, capacityMultiplier, workerCount, hardCurrencyPerBoost);
}

void GameBaseValuesCSV::Read(const CSVRow& row) {
    row.ReadColumns(hangarId, baseResourcesGoal, hangarName, rocketsToUnlock, planetName, regionId, regionName,
                    payloadCostFactor, resourceType, researchCostFactor, unlockCost);
}

void GameCommonCSV::Read(const CSVRow& row) {
    // This column stands apart from the leading four, so it is read by its index.
    constexpr int TimeIncreaseColumn = 20;
    row.ReadColumns(mission, multiplierResourcesGoal, multiplierUnlockCost, artifactResourcesReward);
    row.Read(TimeIncreaseColumn, timeIncrease);
}
