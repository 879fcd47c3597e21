#pragma once

#include "challenges/artifacts/ArtifactModels.h"
#include "production/wallets/CurrencyManager.h"

#include <deque>

/// The wallet of one artifact resource. Play never spends from it: goals are measured against its running amount.
class ArtifactResourceWallet final : public BaseCurrencyManager<int> {
public:
    explicit ArtifactResourceWallet(ArtifactResourcesWalletModel& model)
        : BaseCurrencyManager(model), resource(model.resource) {}

    ::ArtifactResource ArtifactResource() const { return resource; }
    /// What is held beyond the goals that were claimed. It may exceed the current goal.
    int CurrentProgress() const;
    /// The amount held, up to the resource's construction goal.
    int CappedCurrent() const;

private:
    ::ArtifactResource resource;
};

/// The player's artifact wallets: exactly one for each resource, writing through to the saved records.
class ArtifactResourcesManager {
public:
    /// Adds the records that the save lacks. Of two records for one resource, the first counts.
    explicit ArtifactResourcesManager(ArtifactResourcesModel& model);

    /// Throws std::out_of_range for a value that is no resource.
    ArtifactResourceWallet& GetWallet(ArtifactResource resource);
    std::deque<ArtifactResourceWallet>& Wallets() { return wallets; }

private:
    std::deque<ArtifactResourceWallet> wallets;
};
