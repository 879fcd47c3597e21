#pragma once

#include "engine/core/Fields.h"
#include "gamedata/ids/ArtifactResource.h"
#include "production/wallets/CurrencyModels.h"

#include <deque>

/// The saved amount of one artifact resource.
struct ArtifactResourcesWalletModel : BaseCurrencyModel<int> {
    void Describe(Engine::Fields& fields);

    ArtifactResource resource = ArtifactResource::Water;
};

/// The saved amounts of all artifact resources.
struct ArtifactResourcesModel {
    /// The resource's first record; one is appended when there is none.
    ArtifactResourcesWalletModel& WalletOf(ArtifactResource resource);
    void Describe(Engine::Fields& fields);

    std::deque<ArtifactResourcesWalletModel> walletModels;
};

/// How many goals of one artifact resource were claimed, which the player sees as its level.
struct ArtifactResourceProgressModel {
    void Describe(Engine::Fields& fields);

    ArtifactResource id = ArtifactResource::Water;
    int upgradeCount = 0;
};

/// The claimed goals of all artifact resources. New or loaded, it has an entry for each.
struct ArtifactResourceProgressModelCollection {
    ArtifactResourceProgressModelCollection() { Initialize(); }

    ArtifactResourceProgressModel& GetById(ArtifactResource resource);
    void UpgradeResource(ArtifactResource resource, int amount) { GetById(resource).upgradeCount += amount; }
    void Describe(Engine::Fields& fields);

    std::vector<ArtifactResourceProgressModel> resources;

private:
    void Initialize();
};
