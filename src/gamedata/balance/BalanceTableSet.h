#pragma once

#include "foundation/HangarId.h"
#include "gamedata/balance/BalanceTables.h"
#include "gamedata/leaders/SuperWorkerConfig.h"
#include "gamedata/leaders/SuperWorkerTeam.h"

#include <map>

/// The tables of one balance set, as they were read.
struct BalanceTableSet {
    /// The tutorial's tables have the same names with "Tutorial" in front. Logs and rethrows what goes wrong.
    static BalanceTableSet Load(bool isTutorial);

    bool isTutorial = false;
    std::vector<EngineerCommonCSV> engineerCommon;
    std::vector<EngineerBaseValuesCSV> engineerBaseValues;
    std::vector<ElevatorCommonCSV> elevatorCommon;
    std::vector<ElevatorBaseValuesCSV> elevatorBaseValues;
    std::vector<DelivererCommonCSV> delivererCommon;
    std::vector<DelivererBaseValuesCSV> delivererBaseValues;
    std::vector<GameBaseValuesCSV> gameBaseValues;
    std::map<HangarId, std::vector<GameCommonCSV>> gameCommon;
    std::vector<SuperWorkerTeamEntry> superWorkerTeams;
    std::vector<SuperWorkerConfig> superWorkerConfigs;
};
