/*
 * Takes a snapshot of the player's progress from the running session and the saved player data,
 * and binds the statistics to their stored field names. The same type carries a friend's
 * downloaded numbers, which have no session behind them.
 */
#include "accounts/social/SocialUserStats.h"

#include "app/GameSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/SuperWorkerManager.h"
#include "persistence/Persistence.h"
#include "production/Player.h"
#include "production/PlayerModel.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "services/analytics/Analytics.h"

std::string SocialUserStats::Location() const {
    // A friend's numbers may name a hangar that this game has no balance for, and the location is
    // then left blank.
    return BalanceDatabase::Instance().GetHangarBalance(hangarMax) ? HangarIdExtensions::ToLocalizedName(hangarMax)
                                                                   : "";
}

// These keys serve the cloud file and the local cache alike; a renamed one would no longer match
// what is already stored.
void SocialUserStats::Describe(Engine::Fields& fields) {
    fields("production", production);
    fields("lifetimeSoftCurrency", lifetimeSoftCurrency);
    fields("hangarMax", hangarMax);
    fields("rocketsLaunched", rocketsLaunched);
    fields("openedLootBoxCount", openedLootBoxCount);
    fields("researchCount", researchCount);
    fields("superWorkerCount", superWorkerCount);
    fields("workstationLevels", workstationLevels);
    fields("missionsCompleted", missionsCompleted);
}

SocialUserStats LocalSocialUserStats() {
    GameSession& session = *GameSession::Current();
    Number production;
    for (const HangarId hangar : session.AvailableHangars()) {
        // Sums the rate of each available hangar, so two that earn 5 and 7 per second give 12.
        production += HangarIdleRewardManager::GetIdleRewardPerSecond(*session.GameInfoCache().Get(hangar));
    }
    // Counts only unlocked leaders: with three of eight unlocked, the result is 3.
    const auto leaders = std::ranges::count_if(session.SuperWorkerManager().AllSuperWorkers(), &SuperWorker::Unlocked);
    return {.production = production,
            .lifetimeSoftCurrency = session.Player().SoftCurrencyWallet().TotalEarned(),
            .hangarMax = session.HighestHangar(),
            .rocketsLaunched = session.TotalRocketsLaunched(),
            .openedLootBoxCount = session.Analytics().CratesEarned(),
            .researchCount = session.Analytics().ResearchesBought(),
            .superWorkerCount = static_cast<int>(leaders),
            .workstationLevels = session.Analytics().WorkstationLevelSum(),
            .missionsCompleted = Persistence::GetPlayer().missions.completedMissionCount};
}
