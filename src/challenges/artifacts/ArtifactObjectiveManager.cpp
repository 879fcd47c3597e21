/*
 * Connects the wallets, the goal lists and the saved claim counts. A launch adds to a wallet, the
 * wallet's progress is compared with the current goal, and a claim raises the count, which selects
 * the next goal and lowers the progress by the goal just claimed.
 */
#include "challenges/artifacts/ArtifactObjectiveManager.h"

#include "app/GameSession.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"
#include "challenges/artifacts/ArtifactResourcesManager.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/Player.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

ArtifactResourceWallet& WalletOf(ArtifactResource resource) {
    return GameSession::Current()->Player().ArtifactResourcesWallets().GetWallet(resource);
}

} // namespace

const ArtifactResourceGoal& ArtifactObjectiveManager::CurrentGoal(ArtifactResource resource) const {
    // The claim count serves as the zero-based level: after two claims, level 2 is the third goal.
    return ArtifactObjectivesDatabase::Instance().GetById(resource).GetByLevel(model.GetById(resource).upgradeCount);
}

bool ArtifactObjectiveManager::CanUpgrade(ArtifactResource resource) const {
    return WalletOf(resource).CurrentProgress() >= CurrentGoal(resource).goalValue;
}

int ArtifactObjectiveManager::ClaimableCount() const {
    // Counts resources, not goals: one whose surplus would cover two goals still adds one.
    return static_cast<int>(std::ranges::count_if(Engine::EnumEntries<ArtifactResource>(),
                                                  [this](const auto& entry) { return CanUpgrade(entry.value); }));
}

void ArtifactObjectiveManager::AwardLaunchResources(HangarId hangar, int level) {
    // A mission without a balance entry pays nothing.
    if (const GameBalance* balance = BalanceDatabase::Instance().GetGameBalance(hangar, level)) {
        WalletOf(balance->ResourceRewardType()).Earn(balance->ResourceRewardAmount(), CurrencyEarnSource::RocketLaunch);
    }
}

void ArtifactObjectiveManager::UpgradeResource(ArtifactResource resource) {
    if (!CanUpgrade(resource)) {
        return;
    }
    // The goal and the level are read before the count goes up, since CurrentGoal would return the
    // next goal afterwards. A third claim is therefore reported with level 2, while the saved
    // count is already 3.
    const ArtifactResourceGoal& goal = CurrentGoal(resource);
    const int claimedLevel = model.GetById(resource).upgradeCount;
    model.UpgradeResource(resource, 1);
    goal.ApplyReward();

    const IRewardModel& reward = goal.reward.Reward();
    AnalyticsManager::ArtifactResourceClaimed(resource, reward.Id(), reward.Amount(), claimedLevel);
    OnArtifactResourceUpgraded.Raise(resource);
}
