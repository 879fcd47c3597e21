#pragma once

#include "engine/core/Event.h"
#include "production/boosts/WorkAreaBoost.h"

class BaseWorkArea;
class SuperWorker;
struct SuperWorkerChange;

/// Follows the hangar's leader on behalf of one work area, and keeps the area's boost in step with the leader's:
/// on while it runs, for new workers too, and off when it ends or another leader comes.
class WorkAreaBoostManager final : public Engine::Tracked {
public:
    /// True when boosts were applied, false when they were cleared.
    Engine::Event<bool> OnModifiersChange;

    explicit WorkAreaBoostManager(BaseWorkArea& area);

    /// From now on, new workers join a running boost.
    void Setup();
    const ::WorkAreaBoost& WorkAreaBoost() const { return workAreaBoost; }

private:
    void SetBoostingSuperWorker(SuperWorker& leader);
    void Boost(std::span<const Engine::Ref<Worker>> workers);
    void TriggerWorkAreaBoost();
    void ClearBoosts();
    void ReapplyBoosts();
    void OnWorkerCreated(Worker& worker);
    void OnSuperWorkerChanged(const SuperWorkerChange& removed, const SuperWorkerChange& added);

    BaseWorkArea& workArea;
    Engine::Ref<SuperWorker> boostingSuperWorker;
    ::WorkAreaBoost workAreaBoost;
};
