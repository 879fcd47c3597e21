#pragma once

#include "gamedata/leaders/SuperWorkerBalance.h"

/// Lookups in the leader balance for what must be there. Each throws std::out_of_range when it is not.
namespace LeaderBalances {

const SuperWorkerBalance& At(const std::string& leaderId, int level);
const ActiveAbilityInfo& Active(const SuperWorkerBalance& balance, WorkerBoostEffect id);
float PassiveBonus(const SuperWorkerBalance& balance, PassiveAbilityId id);

} // namespace LeaderBalances
