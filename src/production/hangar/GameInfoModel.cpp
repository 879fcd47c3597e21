/*
 * Ties each member of a hangar's record to its key in the save, and gives the record as JSON text.
 * The keys mix capital and small initials and must stay exactly so, because a changed key would no
 * longer match the saves already written.
 */
#include "production/hangar/GameInfoModel.h"

#include "engine/core/Fields.h"

void GameInfoModel::Describe(Engine::Fields& fields) {
    fields("saveId", saveId);
    fields("HangarId", hangarId);
    fields("CurrentObjective", currentObjective);
    fields("CurrentRocketBuildObjective", currentRocketBuildObjective);
    // The raw level is stored, with -1 for a hangar not yet entered, and not the mission number of
    // RealLevel.
    fields("Level", level);
    fields("LastGameTime", lastGameTime);
    fields("ClaimedIdleReward", claimedIdleReward);
    fields("HeldIdleReward", heldIdleReward);
    fields("HeldIdleTime", heldIdleTime);
    fields("HeldIdleRewardUntil", heldIdleRewardUntil);
    fields("FuelTimeRewardedByUniverseMap", fuelTimeRewardedByUniverseMap);
    fields("FuelTimerInteractedOnce", fuelTimerInteractedOnce);
    fields("Elevator", elevator);
    fields("Deliver", deliver);
    fields("Floors", floors);
    fields("RocketSave", rocketSave);
    fields("HangarResearches", hangarResearches);
    fields("superWorkerId", superWorkerId);
}

std::string GameInfoModel::ToString() const {
    return Engine::ToJson(*this, false);
}
