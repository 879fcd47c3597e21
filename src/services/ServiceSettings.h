#pragma once

#include "foundation/data/ResourcesDatabase.h"

/// The keys and ids by which the outside services know this game.
struct ServiceSettings final : ResourcesDatabase<ServiceSettings> {
    void Describe(Engine::Fields& fields) override;

    std::string flurryIosKey;
    std::string flurryAndroidKey;
    std::string tenjinApiKey;
    /// For the rewarded videos: eight lower-case hexadecimal characters.
    std::string mediationAppKey;
    /// With {0} for the store's number of the application and {1} for its package.
    std::string storeLink;
    std::string storeAppId;
    std::string packageId;
    std::string workstationLeaderboardId;
    /// For a developer's build: the machine's own account takes the place of the games service's.
    bool signsInAsEditor = false;
};
