#pragma once

#include "engine/core/Task.h"
#include "gamedata/ids/WorkerBoostEffect.h"

#include <memory>

class Worker;

/// What an active skill does to one worker. It acts from its construction until it is destroyed.
class IWorkerBoost {
public:
    /// Only engineers generate coins and drop items.
    static std::unique_ptr<IWorkerBoost> ApplyBoost(WorkerBoostEffect effect, Worker& worker, float boostValue);

    IWorkerBoost() = default;
    IWorkerBoost(const IWorkerBoost&) = delete;
    IWorkerBoost& operator=(const IWorkerBoost&) = delete;
    virtual ~IWorkerBoost() = default;
};

/// A skill on a worker that needs no work of its own, because the area's multipliers carry it.
struct WorkerBoostInfo final : IWorkerBoost {
    WorkerBoostInfo(WorkerBoostEffect skill, Worker& worker, float value);

    WorkerBoostEffect effect;
    Engine::Ref<Worker> activeWorker;
    float activeBoostValue;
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
