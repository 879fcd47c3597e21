/*
 * Runs the crew of a work area on top of what the base does. Setup creates the worker manager,
 * whose events lead back here: a new worker is hooked up, placed by the subclass and then
 * announced. From then on a finished cycle sends the worker to look for work again if the area
 * works by itself.
 */
#include "production/areas/WorkArea.h"

#include "production/areas/WorkAreaWorkerManager.h"
#include "production/areas/WorkBench.h"
#include "production/boosts/WorkAreaBoostManager.h"
#include "production/workers/Worker.h"

// Both are defined here because the header only declares WorkAreaWorkerManager, and the unique_ptr
// needs the full type to destroy it.
WorkArea::WorkArea() = default;
WorkArea::~WorkArea() = default;

void WorkArea::Describe(Engine::Fields& fields) {
    BaseWorkArea::Describe(fields);
    fields("workerObjectTemplate", workerObjectTemplate);
}

void WorkArea::OnRemove() {
    BaseWorkArea::OnRemove();
    workerManager.reset();
}

void WorkArea::Setup(Floor& floor) {
    BaseWorkArea::Setup(floor);
    workerManager = std::make_unique<WorkAreaWorkerManager>(workerObjectTemplate, *this);
    workerManager->OnWorkerCreated.Add(this, &WorkArea::HandleWorkerCreated);
    workerManager->OnWorkersCleared.Add(this, [this] { OnWorkersCleared.Raise(); });
    // Must follow the subscriptions, since it creates the saved crew at once and those workers
    // would otherwise never be placed.
    workerManager->Initialize();
    WorkAreaBoostManager().Setup();
}

std::span<const Engine::Ref<Worker>> WorkArea::Workers() const {
    // There is no manager before Setup or after OnRemove, so the base answers then.
    return workerManager ? workerManager->Workers() : BaseWorkArea::Workers();
}

void WorkArea::HandleWorkerCreated(Worker& worker) {
    worker.OnWorkCycleCompleted.Add(this, &WorkArea::OnWorkerWorkCycleCompleted);
    PlaceWorker(worker);
    OnWorkerCreated.Raise(worker);
}

void WorkArea::OnWorkerWorkCycleCompleted(Worker& worker) {
    // Without automatic work the worker is not sent off again from here, but the finished cycle is
    // still reported.
    if (AutoWork()) {
        worker.LookForWork(false);
    }
    OnWorkCycleCompleted.Raise();
}

void WorkArea::StartWorkerAt(Worker& worker, float towardsSource) {
    Engine::Vec3 position = worker.Object().Position();
    // Moves along x alone. With the sink at 2 and the source at 10, a value of 0.25 gives 2 + 8 *
    // 0.25 = 4.
    position.x =
        Engine::Lerp(WorkBenchSink()->Object().Position().x, WorkBenchSource()->Object().Position().x, towardsSource);
    worker.Object().SetPosition(position);
    StartRoutine(LookForWorkNextFrame(worker));
}

Engine::Routine WorkArea::LookForWorkNextFrame(Engine::Ref<Worker> worker) {
    co_await Engine::NextFrame();
    // Checked after the wait, because the worker may be gone or inactive by the next frame.
    if (AutoWork() && worker && worker->IsActiveInHierarchy()) {
        worker->LookForWork(false);
    }
}
