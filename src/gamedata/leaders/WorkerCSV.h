#pragma once

#include "foundation/data/CSV.h"
#include "gamedata/ids/Tier.h"
#include "gamedata/ids/WorkerBoostEffect.h"
#include "gamedata/ids/Workstation.h"

/// The row of a table of single workers who bring a boost of their own. The game ships no such table.
struct WorkerCSV {
    Tier tier{};
    float boostFactor = 0;
    WorkerBoostEffect effect{};
    float duration = 0;
    float cooldown = 0;
    Workstation workstation{};
    std::string workerName;
    std::string id;

    void Read(const CSVRow& row) {
        row.ReadColumns(tier, boostFactor, effect, duration, cooldown, workstation, workerName, id);
    }
};
