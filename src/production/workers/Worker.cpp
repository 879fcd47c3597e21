/*
 * Moves a worker through his cycle of fetching load at the source bench and putting it down at the
 * sink. Setup gives him a pooled body, a lane and his multipliers, and then LookForWork starts the
 * routine that runs the cycle. EndCycle clears working and raises OnWorkCycleCompleted, after
 * which LookForWork can start the next one. currentLoad carries the load between the steps, and
 * derived workers override steps such as OnSinkWork.
 */
#include "production/workers/Worker.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Collections.h"
#include "foundation/Mathn.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "gamedata/Settings.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "gamedata/leaders/SuperWorkerTeam.h"
#include "inventory/drops/DropItemCreator.h"
#include "production/areas/BaseWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/boosts/WorkAreaBoostManager.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/workers/AnimateChar.h"

namespace {

constexpr std::string_view WORKER_TEMPLATE_POOL = "WorkerTemplate";

} // namespace

void Worker::Describe(Engine::Fields& fields) {
    fields.Optional("workerContainer", workerContainer);
    fields.Optional("ignoreX", ignoreX);
    fields.Optional("ignoreY", ignoreY);
    fields.Optional("ignoreZ", ignoreZ);
}

void Worker::OnDeactivate() {
    workRoutine.Stop();
    if (animateChar) {
        animateChar->DisableBoost();
    }
}

void Worker::OnRemove() {
    if (body) {
        // The body belongs to a pool and goes back there instead of being destroyed with the
        // worker.
        std::exchange(body, nullptr)->Despawn();
    }
}

void Worker::Setup(BaseWorkArea& area, const WorkerInfo& info, int workerIndex) {
    workArea = area;
    slotIndex = workerIndex;
    // The order matters: the pivot must be chosen before he is placed on it, and
    // EvaluateMultipliers must run before a cycle does, because it also sets loadWait.
    SetupTemplate(info);
    SetWorkbenchPivots();
    TeleportToPivot();
    area.GlobalResearchInfo().OnChange.Add(this, &Worker::EvaluateMultipliers);
    area.HangarResearchInfo().OnChange.Add(this, &Worker::EvaluateMultipliers);
    area.WorkAreaBoostManager().OnModifiersChange.Add(this, &Worker::EvaluateBoostMultipliers);
    EvaluateMultipliers();
}

void Worker::SetupTemplate(const WorkerInfo& info) {
    const std::string poolName = fmt::format("{}{}", WORKER_TEMPLATE_POOL, static_cast<int>(info.bodyType));
    const auto& bodyTemplate = WorkerTemplateDatabase::Instance().GetByType(info.bodyType);
    body = ObjectPoolManager::Instance().GetOrCreatePool(poolName, bodyTemplate, 0).GetElement();

    Engine::SceneObject& bodyObject = body->Object();
    bodyObject.SetParent(workerContainer ? workerContainer.Get() : &Object(), Engine::Keep::Local);
    bodyObject.SetLocalPosition(Engine::Vec3(0));
    // Face leaves a mirrored scale on a body, so a reused one is reset here.
    bodyObject.SetLocalScale(Engine::Vec3(1));
    bodyObject.SetActive(true);

    animateChar = Get<AnimateChar>();
    animateChar->Setup(bodyObject);
    const Engine::Texture* look = WorkerTextureDatabase::Instance().GetByName(info.id);
    for (const auto& limb : bodyObject.GetAllInChildren<Engine::MeshRenderer>()) {
        limb->SetTexture(look);
    }
}

void Worker::SetWorkbenchPivots() {
    const auto& pivots = workArea->WorkBenchSource()->WorkStationPivots();
    auto free = pivots;
    std::erase_if(free, &WorkBenchPivot::InUse);
    // Sharing a lane is better than leaving a paid-for worker out.
    sourcePivot = EnumerableExtensions::Random(free.empty() ? pivots : free);
    sinkPivot = sourcePivot->Pair();
    sourcePivot->SelectPivot();
}

void Worker::TeleportToPivot() {
    Object().SetPosition(sourcePivot->Position());
}

void Worker::Dismiss() {
    StopWork();
    // Releases only a lane whose two pivots are a pair, as SetWorkbenchPivots chooses them. The
    // elevator takes its source pivot without marking it.
    if (sinkPivot && sinkPivot->Pair() == sourcePivot) {
        sourcePivot->ReleasePivot();
    }
    workArea->WorkAreaBoostManager().OnModifiersChange.RemoveAll(this);
    Object().Destroy();
}

void Worker::LookForWork(bool skipInitialWork) {
    if (working) {
        return;
    }
    // Cleared before the start, because a staggered cycle that finds nothing ends, and comes back here, at once.
    const bool isStaggered = std::exchange(initialWork, false) && !skipInitialWork;
    // Load in hand or an unfinished way to the source is reason enough to start, even with an
    // empty source bench.
    working = goingToCollect || !Mathn::IsApproximatelyZero(currentLoad) ||
              !Mathn::IsApproximatelyZero(workArea->WorkBenchSource()->CurrentLoad());
    if (working) {
        workRoutine.Start(isStaggered ? DoInitialWork() : DoWork());
    }
}

void Worker::StopWork() {
    // currentLoad and goingToCollect are kept, so a later LookForWork goes on with them.
    workRoutine.Stop();
    working = false;
}

void Worker::OnPassiveMoneyGenerated() {
    animateChar->WorkComplete();
}

// Spreads out workers who start together. Slot 0 runs a whole cycle, slot 1 takes load without the
// loading wait and leaves for the sink, and later slots draw one of the two at random.
Engine::Routine Worker::DoInitialWork() {
    const int slot = slotIndex < 2 ? slotIndex : Engine::Random::Range(0, 2);
    if (slot == 0) {
        co_await DoWork();
        // The end of that cycle may have restarted or stopped the worker, and this routine with it.
        if (working || !workRoutine.IsRunning()) {
            co_return;
        }
    } else if (OnSourceWork(*workArea->WorkBenchSource())) {
        co_await DeliverAndReturn();
    }
    EndCycle();
}

Engine::Routine Worker::DoWork() {
    goingToCollect = true;
    co_await GoToBench(workArea->WorkBenchSource(), sourcePivot);
    Face(FacingAtSource());
    co_await LoadAtSource();
    goingToCollect = false;
    // Load left from an interrupted cycle is delivered too, even if the bench gave nothing.
    if (!Mathn::IsApproximatelyZero(currentLoad)) {
        co_await DeliverAndReturn();
    }
    EndCycle();
}

Engine::Routine Worker::DeliverAndReturn() {
    co_await WorkOnSink(workArea->WorkBenchSink());
    co_await GoToBench(workArea->WorkBenchSource(), sourcePivot);
}

void Worker::EndCycle() {
    // Cleared before the event, or a listener that calls LookForWork would be turned away. Idle
    // also comes first, so that it cannot replace the first animation of a new cycle.
    working = false;
    animateChar->Idle(false);
    OnWorkCycleCompleted.Raise(*this);
}

Engine::Routine Worker::LoadAtSource() {
    animateChar->Load();
    co_await Engine::Seconds(loadWait);
    // The amount is settled after the wait, when a colleague may have emptied the bench.
    OnSourceWork(*workArea->WorkBenchSource());
}

bool Worker::OnSourceWork(WorkBench& bench) {
    // With a capacity of 100, 30 in hand and 50 on the bench, he takes 50, the smaller of 70 and
    // 50. Max keeps the room from going negative if he holds more than the capacity.
    const Number amount = Mathn::Min(Mathn::Max(Number::Zero, LoadCapacity() - currentLoad), bench.CurrentLoad());
    if (Mathn::IsApproximatelyZero(amount)) {
        return false;
    }
    bench.SubtractLoad(amount);
    currentLoad += amount;
    return true;
}

Engine::Routine Worker::WorkOnSink(Engine::Ref<WorkBench> bench) {
    co_await GoToBench(bench, sinkPivot);
    animateChar->Work();
    Face(FacingAtSink());
    // Empty-handed he neither waits nor leaves drops. The drops are made before OnSinkWork, which
    // takes load off him.
    if (!Mathn::IsApproximatelyZero(currentLoad)) {
        co_await Engine::Seconds(WaitForUnloadTime());
        if (const auto drops = Get<DropItemCreator>()) {
            // The drops count trips from 1, the first being the likeliest to leave something.
            drops->CreateDropItem(Object().Position(), currentLoad, workTripCount + 1, workArea->WorkerCount());
        }
    }
    animateChar->WorkComplete();
    ++workTripCount;
    OnSinkWork(*bench);
}

void Worker::OnSinkWork(WorkBench& bench) {
    // The multiplier acts on delivery: 50 carried at a multiplier of 3 adds 150 to the bench,
    // though the source lost only 50.
    bench.IncrementLoad(std::exchange(currentLoad, Number::Zero) * TotalProductionMultiplier());
}

Engine::Routine Worker::GoToBench(Engine::Ref<WorkBench> bench, Engine::Ref<WorkBenchPivot> pivot) {
    const Engine::Vec3 start = Object().Position();
    const Engine::Vec3 way = pivot->Position() - start;
    // A worker whose squared distance from the pivot is below this is there already.
    if (glm::dot(way, way) < Settings::WorkerSettings::MINIMUM_DISTANCE_FROM_BENCH) {
        co_return;
    }
    // The elevator's stops are the floors' sources, and its own source is the deliverers' sink.
    const bool isElevator = workArea->Workstation() == Workstation::Elevator;
    animateChar->Walk(isElevator != (bench->Type() == WorkBench::BenchType::Sink));
    // On an ignored axis mix keeps the start's coordinate: from (1, 5, 0) to a pivot at (8, 2, 0)
    // with ignoreY he ends at (8, 5, 0).
    co_await MoveToPosition(start, glm::mix(pivot->Position(), start, glm::bvec3(ignoreX, ignoreY, ignoreZ)));
}

Engine::Routine Worker::MoveToPosition(Engine::Vec3 start, Engine::Vec3 end) {
    Face(end.x > start.x ? Facing::Right : Facing::Left);
    // The walk takes half a round trip whatever its distance, and a boost that comes meanwhile
    // counts from the next walk.
    const float duration = RoundTripTime() * 0.5f;
    // The first step is taken at once, and the frame that arrives ends the walk.
    for (float elapsed = Engine::Time::Delta(); elapsed < duration; elapsed += Engine::Time::Delta()) {
        Object().SetPosition(Engine::Lerp(start, end, elapsed / duration));
        co_await Engine::NextFrame();
    }
    Object().SetPosition(end);
}

void Worker::Face(Facing facing) {
    // The unmirrored body faces left, so a scale of -1 turns it to the right.
    body->Object().SetLocalScale({facing == Facing::Left ? 1 : -1, 1, 1});
}

const Number& Worker::LoadCapacity() const {
    return workArea->WorkAreaBalance().LoadCapacity();
}

float Worker::UnloadTime() const {
    return workArea->WorkAreaBalance().UnloadTime() * boostUnloadSpeedMultiplier;
}

float Worker::RoundTripTime() const {
    return workArea->WorkAreaBalance().RoundTripTime() * boostRoundTripTimeMultiplier;
}

float Worker::TotalProductionMultiplier() const {
    return boostProductionMultiplier * researchProductionMultiplier * researchSpecificProductionMultiplier;
}

// Recomputes the values from their current sources instead of adjusting the old ones, so repeated
// calls do not add up.
void Worker::EvaluateMultipliers() {
    const IHangarModifiers& hangar = workArea->HangarResearchInfo();
    const IHangarModifiers& global = workArea->GlobalResearchInfo();
    const WorkAreaBoost& boost = workArea->WorkAreaBoost();
    const auto withWorkSpeed = [&](float multiplier) {
        return multiplier * hangar.OverallWorkSpeedModifier() * global.OverallWorkSpeedModifier();
    };
    researchProductionMultiplier = hangar.OverallProductionModifier() * global.OverallProductionModifier();
    researchSpecificProductionMultiplier = SpecificProductionModifier(hangar);
    boostProductionMultiplier = boost.ProductionMultiplier();
    boostRoundTripTimeMultiplier =
        boost.TripTimeMultiplier() * hangar.OverallMoveSpeedModifier() * global.OverallMoveSpeedModifier();
    boostUnloadSpeedMultiplier = withWorkSpeed(boost.UnloadSpeedMultiplier());
    loadWait = workArea->WorkAreaBalance().LoadTime() * withWorkSpeed(boost.LoadSpeedMultiplier());
    // Must follow the line that sets boostUnloadSpeedMultiplier, which UnloadTime reads.
    unloadWait = UnloadTime();
}

// The flag decides only the effect, since the multipliers are read from the area's boost itself.
void Worker::EvaluateBoostMultipliers(bool boostActive) {
    EvaluateMultipliers();
    animateChar->Boost(boostActive);
}
