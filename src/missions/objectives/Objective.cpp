/*
 * Caps progress at the goal, announces each update, and lists the fields that an objective stores.
 * Only a rocket build works its goal out here, from the hangar's balance and modifiers.
 */
#include "missions/objectives/Objective.h"

#include "app/GameSession.h"
#include "engine/core/Fields.h"
#include "foundation/Mathn.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/hangar/HangarModifiersManager.h"

void Objective::Update(Number value) {
    // With a goal of 100 and progress of 90, adding 25 stores 100. The event is raised even for a
    // value of zero.
    current = Mathn::Min(goal, current + value);
    OnProgressAdvance.Raise(current, goal);
}

void Objective::Describe(Engine::Fields& fields) {
    fields("goal", goal);
    fields("current", current);
    fields("isTimedObjective", isTimedObjective);
}

void MainObjective::Describe(Engine::Fields& fields) {
    Objective::Describe(fields);
    fields("state", state);
}

void RocketBuildObjective::SetGoal(HangarId hangar, int level) {
    GameSession& session = *GameSession::Current();
    const GameBalance& balance = *BalanceDatabase::Instance().GetGameBalance(hangar, level);
    // Progress is left alone, so a lower goal may already be met when this returns.
    goal = balance.GetScienceGoal(session.GameInfoCache().Get(hangar)->ModifiersManager(),
                                  session.GlobalHangarModifiers());
}

void RocketBuildObjective::Describe(Engine::Fields& fields) {
    Objective::Describe(fields);
    fields("state", state);
}
