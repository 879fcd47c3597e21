#pragma once

#include "engine/core/Fields.h"

/// Remembers across a restart that a launch's results are still to be collected.
class EndGameModel {
public:
    /// The star credits won so far in the pending launch's minigame.
    int HardCurrencyEarned() const { return hardCurrencyEarned; }
    void SetHardCurrencyEarned(int amount) { hardCurrencyEarned = amount; }
    bool CollectedRewards() const { return collectedRewards; }
    void SetCollectedRewards(bool collected) { collectedRewards = collected; }

    void Describe(Engine::Fields& fields) {
        fields("hardCurrencyEarned", hardCurrencyEarned);
        fields("collectedRewards", collectedRewards);
    }

private:
    int hardCurrencyEarned = 0;
    bool collectedRewards = true;
};
