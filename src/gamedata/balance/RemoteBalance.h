#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

/// Replaces the goal and the payload price of one mission.
struct BalanceOverrideRemoteConfigEntry {
    std::string hangar;
    int mission = 0;
    double goal = 0;
    double payload = 0;

    void Describe(Engine::Fields& fields);
};

struct BalanceOverrideRemoteConfig {
    std::vector<BalanceOverrideRemoteConfigEntry> entries;

    void Describe(Engine::Fields& fields);
};

/// Scales the goals and payload prices of a hangar's missions, except those that are replaced.
struct GameBalanceRemoteConfigJsonEntry {
    std::string hangarId;
    float goalMultiplier = 0;

    void Describe(Engine::Fields& fields);
};

struct GameBalanceRemoteConfigJson {
    std::vector<GameBalanceRemoteConfigJsonEntry> entries;

    void Describe(Engine::Fields& fields);
};
