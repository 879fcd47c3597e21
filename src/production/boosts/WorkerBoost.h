#pragma once

#include "engine/core/Task.h"
#include "gamedata/ids/WorkerBoostEffect.h"

#include <memory>

class Worker;

/// What an active skill does to one worker beyond changing a multiplier. It acts from its construction until it is
/// destroyed.
class IWorkerBoost {
public:
    /// Null when the skill only changes multipliers, or does nothing for this kind of worker.
    static std::unique_ptr<IWorkerBoost> ApplyBoost(WorkerBoostEffect effect, Worker& worker, float boostValue);

    IWorkerBoost() = default;
    IWorkerBoost(const IWorkerBoost&) = delete;
    IWorkerBoost& operator=(const IWorkerBoost&) = delete;
    virtual ~IWorkerBoost() = default;
};

/// Pays a share of one second of an engineer's output, at once and then every five seconds.
class SoftCurrencyGenerationBoost final : public IWorkerBoost {
public:
    SoftCurrencyGenerationBoost(Worker& worker, float share);
    ~SoftCurrencyGenerationBoost() override { boostRoutine.Stop(); }

private:
    Engine::RoutineHandle boostRoutine;
};

/// Makes an engineer drop more items, and bigger ones.
class SuperDropsBoost final : public IWorkerBoost {
public:
    SuperDropsBoost(Worker& worker, float prizeFactor);
    ~SuperDropsBoost() override;

private:
    Engine::Ref<Worker> activeWorker;
};
