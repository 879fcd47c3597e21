#pragma once

#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "gamedata/balance/BalanceFactors.h"
#include "gamedata/balance/BalanceTables.h"
#include "gamedata/balance/RemoteBalance.h"

/// One mission of one hangar: what its rocket and payload cost, and what its launch brings back.
class GameBalance {
public:
    /// Reaches only the rows that are built afterwards, so a goal never moves under a running mission.
    static void SetRemoteOverrides(BalanceOverrideRemoteConfig byMission, GameBalanceRemoteConfigJson byHangar);

    /// Grows the goal from the previous mission's, as the tables give it: overrides never feed the next mission.
    GameBalance(const GameCommonCSV& common, const GameBaseValuesCSV& baseValues, const GameBalance* previous,
                int newMission);

    int Mission() const { return mission; }
    /// The coins to earn for the rocket.
    Number GetScienceGoal(const BalanceModifiers& hangar, const BalanceModifiers& global) const;
    /// The payload's price in coins.
    Number GetUnlockCost(const BalanceModifiers& hangar, const BalanceModifiers& global) const;
    /// The payload's price in hard currency is this times the mission's number, counted from 1.
    int PayloadCostFactor() const { return payloadCostFactor; }
    double ResearchCostFactor() const { return researchCostFactor; }
    ArtifactResource ResourceRewardType() const { return resourceRewardType; }
    int ResourceRewardAmount() const { return resourceRewardAmount; }

    std::string ToString() const;

private:
    static const BalanceOverrideRemoteConfigEntry* GetRemoteOverride(HangarId hangar, int mission);
    static const GameBalanceRemoteConfigJsonEntry* GetRemoteBalance(HangarId hangar);

    int mission;
    int payloadCostFactor;
    double researchCostFactor;
    ArtifactResource resourceRewardType;
    int resourceRewardAmount;
    Number baseScienceGoal;
    Number scienceGoal;
    Number unlockCost;
};
