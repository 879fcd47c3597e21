#pragma once

#include "engine/core/Fields.h"
#include "foundation/HangarId.h"

/// Remembers across a restart that a launch's results are still to be collected.
class EndGameModel {
public:
    /// The star credits won so far in the pending launch's minigame.
    int HardCurrencyEarned() const { return hardCurrencyEarned; }
    void SetHardCurrencyEarned(int amount) { hardCurrencyEarned = amount; }
    bool CollectedRewards() const { return collectedRewards; }
    void SetCollectedRewards(bool collected) { collectedRewards = collected; }
    /// Where the pending launch was made, which need not be the hangar that shows its results; invalid in records
    /// older than this.
    HangarId LaunchHangar() const { return launchHangar; }
    void SetLaunchHangar(HangarId hangar) { launchHangar = hangar; }

    void Describe(Engine::Fields& fields) {
        fields("hardCurrencyEarned", hardCurrencyEarned);
        fields("collectedRewards", collectedRewards);
        fields("launchHangar", launchHangar);
    }

private:
    int hardCurrencyEarned = 0;
    bool collectedRewards = true;
    HangarId launchHangar = HangarId::Invalid;
};
