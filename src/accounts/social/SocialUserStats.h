#pragma once

#include "foundation/HangarId.h"
#include "foundation/Number.h"

/// What a player publishes for their friends to compare with.
struct SocialUserStats {
    /// The name of the furthest hangar. Empty for one that this version does not have.
    std::string Location() const;

    void Describe(Engine::Fields& fields);

    /// Each second, over all hangars.
    Number production;
    Number lifetimeSoftCurrency;
    HangarId hangarMax;
    int rocketsLaunched = 0;
    int openedLootBoxCount = 0;
    int researchCount = 0;
    int superWorkerCount = 0;
    int workstationLevels = 0;
    int missionsCompleted = 0;
};

/// The player's own, as the running game has them now.
SocialUserStats LocalSocialUserStats();
