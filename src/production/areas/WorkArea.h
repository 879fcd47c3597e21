#pragma once

#include "production/areas/BaseWorkArea.h"

class WorkAreaWorkerManager;

/// A work area with a crew, which it keeps at the size of its level and sets going again after every cycle.
class WorkArea : public BaseWorkArea {
public:
    WorkArea();
    ~WorkArea() override;

    void Setup(Floor& floor) override;
    std::span<const Engine::Ref<Worker>> Workers() const override;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override;

    /// Gives a new worker its place and its first job.
    virtual void PlaceWorker(Worker& worker) = 0;
    /// Puts a worker that far along the way from the sink to the source. It starts on the next frame.
    void StartWorkerAt(Worker& worker, float towardsSource);

private:
    void HandleWorkerCreated(Worker& worker);
    void OnWorkerWorkCycleCompleted(Worker& worker);
    Engine::Routine LookForWorkNextFrame(Engine::Ref<Worker> worker);

    Engine::Prototype<Worker> workerObjectTemplate;
    std::unique_ptr<WorkAreaWorkerManager> workerManager;
};
