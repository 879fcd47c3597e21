/*
 * Describes the saved artifact amounts and claim counts, and sees to it that a record exists for
 * each resource that is asked for. The amounts get theirs on first request, while the claim counts
 * are completed when the collection is built or loaded.
 */
#include "challenges/artifacts/ArtifactModels.h"

void ArtifactResourcesWalletModel::Describe(Engine::Fields& fields) {
    BaseCurrencyModel::Describe(fields);
    fields("resource", resource);
}

ArtifactResourcesWalletModel& ArtifactResourcesModel::WalletOf(ArtifactResource resource) {
    const auto found = std::ranges::find(walletModels, resource, &ArtifactResourcesWalletModel::resource);
    if (found != walletModels.end()) {
        return *found;
    }
    // Appending to a deque leaves references to the earlier records valid, and wallets made from
    // those records rely on that.
    ArtifactResourcesWalletModel& added = walletModels.emplace_back();
    added.resource = resource;
    return added;
}

void ArtifactResourcesModel::Describe(Engine::Fields& fields) {
    fields("walletModels", walletModels);
}

void ArtifactResourceProgressModel::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("upgradeCount", upgradeCount);
}

ArtifactResourceProgressModel& ArtifactResourceProgressModelCollection::GetById(ArtifactResource resource) {
    const auto found = std::ranges::find(resources, resource, &ArtifactResourceProgressModel::id);
    if (found == resources.end()) {
        throw std::out_of_range("No progress is kept for the resource " + Engine::EnumName(resource));
    }
    return *found;
}

void ArtifactResourceProgressModelCollection::Describe(Engine::Fields& fields) {
    fields("resources", resources);
    // A loaded list may lack some resources, and GetById would throw for them.
    if (fields.IsReading()) {
        Initialize();
    }
}

void ArtifactResourceProgressModelCollection::Initialize() {
    for (const auto& entry : Engine::EnumEntries<ArtifactResource>()) {
        // Existing entries keep their counts and missing ones start at zero, so running this again
        // changes nothing.
        if (std::ranges::find(resources, entry.value, &ArtifactResourceProgressModel::id) == resources.end()) {
            resources.push_back({.id = entry.value});
        }
    }
}
