/*
 * Hands each key and member of the remote goal and payload overrides and of the hangar multipliers
 * to Engine::Fields; the two outer structs pass a vector of entries that have their own Describe.
 */
#include "gamedata/balance/RemoteBalance.h"

#include "engine/core/Fields.h"

void BalanceOverrideRemoteConfigEntry::Describe(Engine::Fields& fields) {
    fields("hangar", hangar);
    fields("mission", mission);
    fields("goal", goal);
    fields("payload", payload);
}

void BalanceOverrideRemoteConfig::Describe(Engine::Fields& fields) {
    fields("entries", entries);
}

void GameBalanceRemoteConfigJsonEntry::Describe(Engine::Fields& fields) {
    fields("hangarId", hangarId);
    fields("goalMultiplier", goalMultiplier);
}

void GameBalanceRemoteConfigJson::Describe(Engine::Fields& fields) {
    fields("entries", entries);
}
