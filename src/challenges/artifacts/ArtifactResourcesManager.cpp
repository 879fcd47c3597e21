/*
 * Gives each saved resource record a wallet and measures its amount against the goals claimed so
 * far.
 */
#include "challenges/artifacts/ArtifactResourcesManager.h"

#include "app/GameSession.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/artifacts/ArtifactObjectivesDatabase.h"

int ArtifactResourceWallet::CurrentProgress() const {
    const int level = GameSession::Current()->ArtifactObjectiveManager().GetProgressByResourceId(resource).upgradeCount;
    // With goals of 10 and 20 and one claimed, 25 held leaves a progress of 15.
    return ArtifactObjectivesDatabase::Instance().GetById(resource).GetCurrentProgress(Current(), level);
}

int ArtifactResourceWallet::CappedCurrent() const {
    return std::min(Current(), ArtifactObjectivesDatabase::Instance().GetById(resource).constructionGoal);
}

ArtifactResourcesManager::ArtifactResourcesManager(ArtifactResourcesModel& model) {
    // GetWallet uses the resource's value as an index, so the entries must come in order, from 0
    // and without gaps.
    for (const auto& entry : Engine::EnumEntries<ArtifactResource>()) {
        wallets.emplace_back(model.WalletOf(entry.value));
    }
}

ArtifactResourceWallet& ArtifactResourcesManager::GetWallet(ArtifactResource resource) {
    return wallets.at(static_cast<std::size_t>(resource));
}
