#include "challenges/artifacts/ArtifactResourcesManager.h"

ArtifactResourcesManager::ArtifactResourcesManager(ArtifactResourcesModel& model) {
    for (const auto& entry : Engine::EnumEntries<ArtifactResource>()) {
        wallets.emplace_back(model.WalletOf(entry.value));
    }
}

ArtifactResourceWallet& ArtifactResourcesManager::GetWallet(ArtifactResource resource) {
    return wallets.at(static_cast<std::size_t>(resource));
}
