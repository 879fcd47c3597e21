/*
 * Turns a row of the missions table into a mission for one player. The constructor draws the
 * reward first and then the goal, while progress stays at its default of zero. Of the row only the
 * id is kept, so Mission() looks the row up again on each call.
 */
#include "challenges/missions/PlayerMissionsModel.h"

#include "challenges/missions/DailyMissionDatabases.h"
#include "engine/core/Random.h"
#include "inventory/catalog/DropTablePrizeDrawer.h"

namespace {

bool ShouldGainReward(double chance) {
    return chance >= Engine::Random::Value();
}

// A dynamic goal grows with the hangars: a base of 10 with 3 unlocked passes the bounds 30 and 41
// to Range. Other goals ignore the hangars.
int GetObjective(const DailyMission& mission, int unlockedHangars) {
    if (mission.isDynamic) {
        return Engine::Random::Range(mission.baseObjective * unlockedHangars,
                                     mission.baseObjective * (unlockedHangars + 1) + 1);
    }
    return Engine::Random::Range(mission.minObjectiveRange, mission.maxObjectiveRange + 1);
}

} // namespace

DefinedDailyMission::DefinedDailyMission(const DailyMission& mission, int unlockedHangars, bool rewardCards,
                                         bool rewardBatteries)
    : missionInstanceId(Engine::Random::NewGuid()), missionId(mission.id), startDate(Engine::DateTime::UtcNow()) {
    const DailyMissionReward& reward = mission.Reward();
    const DropTablePrizeDrawer& drawer = DropTablePrizeDrawer::DefaultInstance();
    // The battery roll is made only if cards are disabled or their roll failed.
    if (rewardCards && ShouldGainReward(reward.cardDropRate)) {
        rewardIds.push_back(drawer.DrawPrize(reward.CardDropTable()));
    } else if (rewardBatteries && ShouldGainReward(reward.batteryDropRate)) {
        rewardIds.push_back(drawer.DrawPrize(reward.BatteryDropTable()));
    } else {
        hardCurrencyReward = reward.CreditsReward();
    }
    objective = GetObjective(mission, unlockedHangars);
}

const DailyMission& DefinedDailyMission::Mission() const {
    return DailyMissionDatabase::Instance().Collection().GetById(missionId);
}
