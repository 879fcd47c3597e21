#pragma once

#include "gamedata/leaders/SuperWorkerBalance.h"
#include "gamedata/leaders/SuperWorkerTeam.h"

#include <map>

/// Every leader at every level, and the crews. Faulty data fails the construction.
class SuperWorkerDatabase {
public:
    SuperWorkerDatabase(std::vector<SuperWorkerConfig> newConfigs, std::span<const SuperWorkerTeamEntry> teamEntries);
    SuperWorkerDatabase(const SuperWorkerDatabase&) = delete;
    SuperWorkerDatabase& operator=(const SuperWorkerDatabase&) = delete;

    /// Null for an unknown leader or a level that it cannot have.
    const SuperWorkerBalance* GetBalance(std::string_view leaderId, int level) const;
    /// Logs and throws std::out_of_range for an unknown team.
    SuperWorkerTeam& GetTeam(int teamId);

private:
    /// The rows point into these.
    const std::vector<SuperWorkerConfig> configs;
    std::map<std::string, std::vector<SuperWorkerBalance>, std::less<>> levelsByLeader;
    std::map<int, SuperWorkerTeam> teams;
};
