/*
 * Expands each leader's configuration into one ready balance row per level and groups the crew
 * rows into teams, all in the constructor. The lookups then only index these maps. A team exists
 * only if at least one row names it.
 */
#include "gamedata/leaders/SuperWorkerDatabase.h"

#include "engine/core/Log.h"

SuperWorkerDatabase::SuperWorkerDatabase(std::vector<SuperWorkerConfig> newConfigs,
                                         std::span<const SuperWorkerTeamEntry> teamEntries)
    : configs(std::move(newConfigs)) {
    for (const SuperWorkerConfig& config : configs) {
        auto& levels = levelsByLeader[config.id];
        // Each leader gets at least its level 0 row, so a non-empty list can only mean that the id
        // came before.
        if (!levels.empty()) {
            throw Engine::DataError("Two leaders have the id " + config.id);
        }
        // The top level is included: three card costs give four rows, levels 0 to 3.
        for (int level = 0; level <= config.MaxLevel(); ++level) {
            levels.emplace_back(config, level);
        }
    }

    std::map<int, std::vector<SuperWorkerTeamEntry>> entriesByTeam;
    for (const SuperWorkerTeamEntry& entry : teamEntries) {
        entriesByTeam[entry.teamId].push_back(entry);
    }
    for (const auto& [teamId, entries] : entriesByTeam) {
        teams.try_emplace(teamId, entries);
    }
}

const SuperWorkerBalance* SuperWorkerDatabase::GetBalance(std::string_view leaderId, int level) const {
    const auto leader = levelsByLeader.find(leaderId);
    const bool exists = leader != levelsByLeader.end() && level >= 0 && level < std::ssize(leader->second);
    return exists ? &leader->second[static_cast<std::size_t>(level)] : nullptr;
}

SuperWorkerTeam& SuperWorkerDatabase::GetTeam(int teamId) {
    if (!teams.contains(teamId)) {
        Engine::Log::Error("Failed to get balance for teamId: {}", teamId);
    }
    return teams.at(teamId);
}
