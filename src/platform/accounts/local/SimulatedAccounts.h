#pragma once

#include "engine/core/Fields.h"

/// Who the player is to each simulated service. The optional file SimulatedAccounts.json of the data folder changes
/// it; without one, all devices belong to the same player.
struct SimulatedAccounts {
    static SimulatedAccounts Read();

    void Describe(Engine::Fields& fields);

    std::string gamesPlayer = "robin";
    std::string localPlayer = "G:1001";
    std::string socialId = "1000";
    std::string socialName = "Robin";
};

namespace Platform {
/// Stand-ins for all interfaces of platform/accounts.
void UseLocalAccounts();
/// Whether the network is there, and the service of this name is not "off".
bool CanReach(std::string_view service);
} // namespace Platform
