/*
 * Runs the elevator's ride: wait for load, split it into shares, hop from floor to floor and come
 * down. OnSourceWork fills shares from the load and the floors' capacities, and DoWork moves
 * destinationIndex through them while OnSinkWork and WaitForUnloadTime read the share at that
 * index. goingToCollect tells RideTime whether to time the way down or one hop up.
 */
#include "production/workers/ElevatorWorker.h"

#include "foundation/Collections.h"
#include "foundation/Mathn.h"
#include "gamedata/Settings.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/IHangarModifiers.h"
#include "production/workers/AnimateChar.h"

ENGINE_REGISTER(ElevatorWorker);

namespace {

Number WithoutCrumbs(const Number& load) {
    return load.PowerValue() < 0 ? Number::Zero : load;
}

void ShowFirst(const ElevatorWorker::Cargo& cargo, float fraction) {
    // Rounding up shows a piece even for a small load: half of 5 pieces is 2.5, so 3 show, while a
    // fraction of 0 hides them all.
    int remaining = Engine::CeilToInt(fraction * static_cast<float>(cargo.size()));
    for (const auto& piece : cargo) {
        piece->SetActive(remaining-- > 0);
    }
}

} // namespace

// With a multiplier of 2.1, a load of 100 for four floors of capacity 20 gives 42, 42, 16 and 0.
// There is one entry for each floor, so the result can be indexed by stop.
std::vector<Number> ElevatorWorker::CalculateFloorsCapacities(const Number& load,
                                                              std::span<const Number> floorCapacities) {
    std::vector<Number> result;
    Number handedOut;
    for (const Number& capacity : floorCapacities) {
        const Number share = capacity * Settings::WorkerSettings::ELEVATOR_CAPACITY_MULTIPLIER;
        const bool isLast = handedOut + share >= load;
        result.push_back(WithoutCrumbs(isLast ? load - handedOut : share));
        handedOut = isLast ? load : handedOut + share;
    }
    return result;
}

void ElevatorWorker::Setup(BaseWorkArea& area, const WorkerInfo& info, int workerIndex) {
    // Needed before Worker::Setup, which calls SetWorkbenchPivots and so reads elevatorArea. An
    // area of another type makes the cast throw.
    elevatorArea = dynamic_cast<ElevatorWorkArea&>(area);
    Worker::Setup(area, info, workerIndex);
    OnLoadChange.Add(this, &ElevatorWorker::UpdateVisualCargo);
    Face(Facing::Right);
}

void ElevatorWorker::SetCargo(Cargo boxes, Cargo barrels) {
    cargoBoxes = std::move(boxes);
    fuelBarrels = std::move(barrels);
    UpdateVisualCargo(currentLoad);
}

float ElevatorWorker::SpecificProductionModifier(const IHangarModifiers& hangar) const {
    return hangar.ElevatorProductionModifier();
}

void ElevatorWorker::SetWorkbenchPivots() {
    // The lanes at this bench belong to the deliverers, so none is marked as taken.
    sourcePivot = EnumerableExtensions::Random(elevatorArea->WorkBenchSource()->WorkStationPivots());
}

Engine::Routine ElevatorWorker::DoWork() {
    const Engine::Ref<WorkBench> source = elevatorArea->WorkBenchSource();
    // He waits inside the cycle, so working stays true and LookForWork starts no second one.
    while (Mathn::IsApproximatelyZero(source->CurrentLoad())) {
        co_await Engine::NextFrame();
    }
    goingToCollect = true;
    co_await LoadAtSource();
    goingToCollect = false;

    for (destinationIndex = 0; destinationIndex < shares.size() && !Mathn::IsApproximatelyZero(currentLoad);
         ++destinationIndex) {
        const Engine::Ref<WorkBench> stop = elevatorArea->Workbenches().at(destinationIndex);
        if (Serves(*stop)) {
            sinkPivot = stop->WorkStationPivots().at(0);
            co_await WorkOnSink(stop);
        }
    }

    goingToCollect = true;
    OnLoadChange.Raise(currentLoad);
    // Forced, because the hold of the last Work may still be running.
    CharAnimator()->Idle(true);
    co_await GoToBench(source, sourcePivot);
    EndCycle();
}

Engine::Routine ElevatorWorker::MoveToPosition(Engine::Vec3 start, Engine::Vec3 end) {
    // Read once at the start, so a boost that changes during a ride counts from the next one.
    const float duration = RideTime();
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta()) {
        Object().SetPosition(Engine::Lerp(start, end, elapsed / duration));
        co_await Engine::NextFrame();
    }
    Object().SetPosition(end);
}

bool ElevatorWorker::OnSourceWork(WorkBench& bench) {
    if (!Worker::OnSourceWork(bench)) {
        return false;
    }
    std::vector<Number> capacities;
    for (const auto& stop : elevatorArea->Workbenches()) {
        const BaseWorkArea& floor = *stop->WorkArea();
        // A floor without workers is counted as having one, so that it is still given a share.
        capacities.push_back(floor.WorkAreaBalance().GetTotalCapacity(std::max(1, floor.WorkerCount())));
    }
    shares = CalculateFloorsCapacities(currentLoad, capacities);
    OnLoadChange.Raise(currentLoad);
    return true;
}

void ElevatorWorker::OnSinkWork(WorkBench& bench) {
    const Number share = shares.at(destinationIndex);
    // At the last floor this is its own share again, so the lookup does not run past the end.
    const Number nextShare = shares.at(std::min(destinationIndex + 1, shares.size() - 1));
    bench.IncrementLoad(share * TotalProductionMultiplier());
    currentLoad = WithoutCrumbs(Mathn::Max(Number::Zero, currentLoad - share));
    if (Mathn::IsApproximatelyZero(nextShare)) {
        currentLoad = Number::Zero;
        OnWorkAreaUnreachable.Raise();
    }
    OnLoadChange.Raise(currentLoad);
}

float ElevatorWorker::WaitForUnloadTime() const {
    // A share of 25 in a cage for 100 takes a quarter of the unload time.
    return (shares.at(destinationIndex) * UnloadTime() / LoadCapacity()).ToSingle();
}

bool ElevatorWorker::Serves(const WorkBench& stop) const {
    return elevatorArea->DeliverToLockedPlatforms() || !stop.WorkArea()->IsLocked();
}

/// The way down takes half a round trip, and so do all the hops of the way up together.
float ElevatorWorker::RideTime() const {
    const float oneWay = RoundTripTime() * 0.5f;
    if (goingToCollect) {
        return oneWay;
    }
    // A round trip of 12 seconds with 3 served stops gives 2 seconds a hop. The count is at least
    // 1, because DoWork rides up only to a stop that Serves accepts.
    const auto stops =
        std::ranges::count_if(elevatorArea->Workbenches(), [this](const auto& stop) { return Serves(*stop); });
    return oneWay / static_cast<float>(stops);
}

void ElevatorWorker::UpdateVisualCargo(Number load) const {
    const float fullness = Engine::Clamp01((load / LoadCapacity()).ToSingle());
    // Both sets are redrawn, the one of the other phase with 0, so that nothing of it stays
    // visible.
    const bool isFuel = ActiveHangar::IsFuelPhase();
    ShowFirst(cargoBoxes, isFuel ? 0 : fullness);
    ShowFirst(fuelBarrels, isFuel ? fullness : 0);
}
