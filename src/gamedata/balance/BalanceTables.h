#pragma once

#include "gamedata/ids/ArtifactResource.h"

#include <string>

class CSVRow;

// The rows of the balance tables in assets/GameData. A base-values table has one row for each hangar. A work area's
// common table has one row for each band of levels, from its `level` up to the next row's, and serves all hangars.

/// Level 0 of a hangar's lowest floor, and what each further floor multiplies it by.
struct EngineerBaseValuesCSV {
    std::string hangarId;
    double baseCostFirstFloor = 0;
    double baseCapacityFirstFloor = 0;
    double multiplierCostNewFloor = 0;
    double multiplierCapacityNewFloor = 0;

    void Read(const CSVRow& row);
};

/// Level 0 of a hangar's elevator or deliverers.
struct WorkAreaBaseValuesCSV {
    std::string hangarId;
    double baseCost = 0;
    double baseCapacity = 0;

    void Read(const CSVRow& row);
};

using ElevatorBaseValuesCSV = WorkAreaBaseValuesCSV;
using DelivererBaseValuesCSV = WorkAreaBaseValuesCSV;

/// A band of levels. Each kind of work area reads the columns it has and leaves the rest neutral.
struct WorkAreaCommonCSV {
    int level = 0;
    float loadTime = 0;
    float tripTime = 0;
    float unloadTime = 0;
    int workerCount = 1;
    double costMultiplier = 0;
    double capacityMultiplier = 0;
    /// Applied once, at the band's first level.
    double bonusCapacityMultiplier = 1;
    int hardCurrencyPerBoost = 0;
};

struct EngineerCommonCSV : WorkAreaCommonCSV {
    void Read(const CSVRow& row);
};

struct ElevatorCommonCSV : WorkAreaCommonCSV {
    void Read(const CSVRow& row);
};

struct DelivererCommonCSV : WorkAreaCommonCSV {
    void Read(const CSVRow& row);
};

/// A hangar: its names, its place in the galaxy, what opens it and its first goal.
struct GameBaseValuesCSV {
    std::string hangarId;
    double baseResourcesGoal = 0;
    std::string hangarName;
    int rocketsToUnlock = 0;
    std::string planetName;
    int regionId = 0;
    std::string regionName;
    int payloadCostFactor = 0;
    ArtifactResource resourceType{};
    double researchCostFactor = 0;
    double unlockCost = 0;

    void Read(const CSVRow& row);
};

/// One mission of a hangar. Rows count by position, and the last one serves every later mission.
struct GameCommonCSV {
    int mission = 0;
    /// From the previous mission's goal to this one's.
    double multiplierResourcesGoal = 0;
    /// The payload's price as a share of the goal.
    double multiplierUnlockCost = 0;
    int artifactResourcesReward = 0;
    /// A designers' note, which the game does not use.
    double timeIncrease = 0;

    void Read(const CSVRow& row);
};

using FirstHangarCommonCSV = GameCommonCSV;
