#pragma once

#include "production/areas/WorkArea.h"

/// The middle of the chain. Its source is the deliverers' sink, and its sinks are the sources of all engineer floors.
class ElevatorWorkArea final : public WorkArea {
public:
    /// Carries what is in the cage.
    Engine::Event<Number> OnLoadChange;
    /// The load ran out below the top floor.
    Engine::Event<> OnWorkAreaUnreachable;

    void Setup(Floor& floor) override;
    bool Unlock() override;

    ::Workstation Workstation() const override { return ::Workstation::Elevator; }
    const IWorkAreaBalance* GetBalance(int level) const override;

    /// Adds a floor's source bench to the stops, which are kept in order of distance.
    void AddWorkbench(WorkBench& bench);
    const std::vector<Engine::Ref<WorkBench>>& Workbenches() const { return workBenches; }
    bool DeliverToLockedPlatforms() const { return deliverToLockedPlatforms; }
    void SetDeliverToLockedPlatforms(bool deliver) { deliverToLockedPlatforms = deliver; }

    void PositionElevatorEngine(float distanceFromGround);
    Engine::Vec3 MachinePosition() const { return elevatorMachine->Position(); }
    Engine::Ref<Engine::SceneObject> ResourcesIndicator() const { return resourcesIndicator; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    float UpgradeCostResearchMultiplier() const override;
    void PlaceWorker(Worker& worker) override;

    Engine::Ref<Engine::SceneObject> elevatorCage;
    Engine::Ref<Engine::SceneObject> elevatorMachine;
    Engine::Ref<Engine::SceneObject> resourcesIndicator;
    std::vector<Engine::Ref<Engine::SceneObject>> resourcesBoxes;
    std::vector<Engine::Ref<Engine::SceneObject>> fuelBarrels;

    std::vector<Engine::Ref<WorkBench>> workBenches;
    Engine::Vec3 elevatorCageInitialPosition{0};
    bool deliverToLockedPlatforms = false;
};
