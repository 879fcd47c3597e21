#pragma once

#include "foundation/Number.h"
#include "persistence/ObsoleteRecords.h"

#include <string>
#include <vector>

/// The saved state of one work area. What its workers are carrying is not saved.
struct Floor {
    Floor() = default;
    explicit Floor(int number) : floorNumber(number) {}

    bool IsLocked() const { return locked; }
    int GetCurrentLevel() const { return level; }
    void Upgrade(int levels) { level += levels; }

    void Describe(Engine::Fields& fields);

    int level = 1;
    /// The index of an engineer floor; 0 for the elevator and the deliverers.
    int floorNumber = 0;
    /// The crew ids of the area's workers, in the order in which they were placed.
    std::vector<std::string> activeWorkers;
    bool locked = true;
    Number sinkWorkBenchLoad;
    Number sourceWorkBenchLoad;
    /// Only in old saves; a migration empties it.
    std::vector<WorkerInfoObsolete> workers;
};
