/*
 * Joins the deliverers' bench to the engineer floors and looks after the cage, its operator and
 * the list of stops. Floors register their benches through AddWorkbench, and a change at any of
 * them wakes the crew. Locking and unlocking also switch the first floor's tower.
 */
#include "production/areas/ElevatorWorkArea.h"

#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionBuilder.h"
#include "production/areas/EngineerWorkArea.h"
#include "production/areas/WorkBench.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"
#include "production/workers/ElevatorWorker.h"

ENGINE_REGISTER(ElevatorWorkArea);

namespace {

EngineerWorkArea& FirstFloor() {
    return *ActiveHangar::Builder().EngineerWorkAreas().at(0).As<EngineerWorkArea>();
}

} // namespace

void ElevatorWorkArea::Describe(Engine::Fields& fields) {
    WorkArea::Describe(fields);
    fields("elevatorCage", elevatorCage);
    fields("elevatorMachine", elevatorMachine);
    fields("resourcesIndicator", resourcesIndicator);
    fields("resourcesBoxes", resourcesBoxes);
    fields("fuelBarrels", fuelBarrels);
}

void ElevatorWorkArea::OnCreate() {
    // Taken before PlaceWorker hangs the cage under a worker and moves it; the cage is put back to
    // this point each time.
    elevatorCageInitialPosition = elevatorCage->Position();
}

void ElevatorWorkArea::Setup(Floor& floor) {
    WorkArea::Setup(floor);
    if (IsLocked()) {
        elevatorCage->SetActive(false);
        // A first floor that is already bought keeps its tower even while the elevator is locked.
        if (FirstFloor().IsLocked()) {
            FirstFloor().ShowTower(false);
        }
    }
}

bool ElevatorWorkArea::Unlock() {
    if (!WorkArea::Unlock()) {
        return false;
    }
    elevatorCage->SetActive(true);
    FirstFloor().ShowTower(true);
    return true;
}

const IWorkAreaBalance* ElevatorWorkArea::GetBalance(int level) const {
    return BalanceDatabase::Instance().GetElevatorBalance(CurrentHangar(), level);
}

void ElevatorWorkArea::AddWorkbench(WorkBench& bench) {
    bench.OnChange.Add(this, [this] {
        if (AutoWork()) {
            MakeWorkersWork();
        }
    });
    const auto distanceTo = [source = WorkBenchSource()->Object().Position()](const Engine::Ref<WorkBench>& stop) {
        return glm::distance(source, stop->Object().Position());
    };
    // Inserting at the upper bound keeps the stops sorted by distance from the source: with stops
    // at 4 and 12, a bench at 8 goes between them, and one that ties goes after its equal.
    // Distances are measured on insertion, so benches should stand in their final place first.
    workBenches.insert(std::ranges::upper_bound(workBenches, distanceTo(bench), {}, distanceTo), bench);
}

void ElevatorWorkArea::PositionElevatorEngine(float distanceFromGround) {
    elevatorMachine->SetPosition({0, distanceFromGround, 0});
}

float ElevatorWorkArea::UpgradeCostResearchMultiplier() const {
    return HangarResearchInfo().ElevatorUpgradeCostModifier();
}

void ElevatorWorkArea::PlaceWorker(Worker& worker) {
    // Throws std::bad_cast if the worker is not an ElevatorWorker.
    auto& rider = dynamic_cast<ElevatorWorker&>(worker);
    // Passed on through the area, so listeners need not subscribe again when the operator is
    // replaced.
    rider.OnLoadChange.Add(this, [this](Number load) { OnLoadChange.Raise(load); });
    rider.OnWorkAreaUnreachable.Add(this, [this] { OnWorkAreaUnreachable.Raise(); });
    rider.SetCargo(resourcesBoxes, fuelBarrels);

    // After a change of leader this rescues the cage from the old operator, who is destroyed at the frame's end.
    elevatorCage->SetParent(&rider.Object(), Engine::Keep::Local);
    rider.Object().SetPosition(WorkBenchSource()->Object().Position());
    // Must follow the line above, because moving the rider carries its child, the cage, along.
    elevatorCage->SetPosition(elevatorCageInitialPosition);
    if (AutoWork()) {
        rider.LookForWork(false);
    }
}
