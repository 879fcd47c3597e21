#pragma once

#include "engine/scene/Template.h"

class BaseWorkArea;
class Worker;
struct WorkerInfo;

/// Keeps a work area's crew at the size that its level allows, drawn from the team of the hangar's leader, and
/// remembers in the saved floor who they are. A new leader replaces them all; a lower level dismisses nobody.
class WorkAreaWorkerManager final : public Engine::Tracked {
public:
    Engine::Event<Worker&> OnWorkerCreated;
    Engine::Event<> OnWorkersCleared;

    WorkAreaWorkerManager(Engine::Prototype<Worker> workerTemplate, BaseWorkArea& area);

    /// Brings back the saved crew, then fills the free slots.
    void Initialize();
    /// In the order in which they were made.
    const std::vector<Engine::Ref<Worker>>& Workers() const { return workers; }

private:
    void Add(const WorkerInfo& info, bool loadingFromModel);
    void FillMissingWorkers();
    void ReplaceCrew();

    Engine::Prototype<Worker> workerObjectTemplate;
    BaseWorkArea& workArea;
    std::vector<Engine::Ref<Worker>> workers;
};
