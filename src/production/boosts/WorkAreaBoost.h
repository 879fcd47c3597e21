#pragma once

#include "production/boosts/WorkerBoost.h"

#include <span>
#include <string>
#include <vector>

/// The leader's active skills as they act on one work area. Every boosted worker has the same skills, so the area has
/// one set of multipliers, which its workers, prices and screens read. Those on times scale durations.
class WorkAreaBoost {
public:
    struct Skill {
        WorkerBoostEffect effect;
        float value;
    };

    /// Adds the workers who are not boosted yet, and applies these skills afresh to all.
    void AddRange(std::span<const Engine::Ref<Worker>> workers, std::vector<Skill> skills);
    /// Applies these skills afresh to the workers who are boosted.
    void Trigger(std::vector<Skill> skills);
    void Clear();

    float TripTimeMultiplier() const;
    float UpgradeCostMultiplier() const;
    float LoadSpeedMultiplier() const;
    float UnloadSpeedMultiplier() const;
    float ProductionMultiplier() const;

    bool IsAnyActive() const { return !activeSkills.empty(); }
    bool IsAnyActiveAffectingTotalProduction() const;
    bool IsAnyWorkBoostActive() const;
    bool IsAnyMoveSpeedBoostActive() const;
    bool IsUpgradeCostActive() const;

    std::string ToString() const;

private:
    /// Both take a set of effects.
    bool IsBoostActive(WorkerBoostEffect effects) const;
    float GetActiveMultiplier(WorkerBoostEffect effects) const;

    std::vector<Engine::Ref<Worker>> boostedWorkers;
    /// Empty while no worker is boosted.
    std::vector<Skill> activeSkills;
    std::vector<std::unique_ptr<IWorkerBoost>> activeBoosts;
};
