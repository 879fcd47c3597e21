#pragma once

#include "challenges/artifacts/ArtifactModels.h"
#include "engine/core/Event.h"
#include "foundation/HangarId.h"

struct ArtifactResourceGoal;

/// Pays each launch's artifact resource and lets the player claim the goals that the resources reach. A claim spends
/// nothing: it moves the resource on to its next goal, and any surplus counts towards that.
class ArtifactObjectiveManager final {
public:
    /// A goal was claimed and paid.
    Engine::Event<ArtifactResource> OnArtifactResourceUpgraded;

    explicit ArtifactObjectiveManager(ArtifactResourceProgressModelCollection& savedModel) : model(savedModel) {}

    const ArtifactResourceProgressModelCollection& AllArtifactResourceProgress() const { return model; }
    const ArtifactResourceProgressModel& GetProgressByResourceId(ArtifactResource resource) const {
        return model.GetById(resource);
    }
    const ArtifactResourceGoal& CurrentGoal(ArtifactResource resource) const;

    bool CanUpgrade(ArtifactResource resource) const;
    bool CanUpgradeAny() const { return ClaimableCount() > 0; }
    /// How many resources have reached their current goal.
    int ClaimableCount() const;

    /// Takes the real level of the mission that was launched.
    void AwardLaunchResources(HangarId hangar, int level);
    /// Claims the current goal, if it is reached.
    void UpgradeResource(ArtifactResource resource);

private:
    ArtifactResourceProgressModelCollection& model;
};
