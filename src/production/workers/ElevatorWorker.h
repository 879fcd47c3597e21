#pragma once

#include "production/workers/Worker.h"

#include <span>

class ElevatorWorkArea;

/// The elevator's operator. He waits at the bottom for load, rides up leaving each floor its share, and comes down.
/// The shares of floors that he passes stay in the cage for the next ride.
class ElevatorWorker final : public Worker {
public:
    using Cargo = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// Carries what is in the cage.
    Engine::Event<Number> OnLoadChange;
    /// The load ran out before the next floor.
    Engine::Event<> OnWorkAreaUnreachable;

    /// Hands a load out from the bottom up, each floor getting at most 2.1 times what its engineers carry in a round.
    /// A share below 1 is thrown away.
    static std::vector<Number> CalculateFloorsCapacities(const Number& load, std::span<const Number> floorCapacities);

    void Setup(BaseWorkArea& area, const WorkerInfo& info, int workerIndex) override;
    /// Takes over the objects that show how full the cage is.
    void SetCargo(Cargo boxes, Cargo barrels);

private:
    Facing FacingAtSource() const override { return Facing::Right; }
    Facing FacingAtSink() const override { return Facing::Right; }
    float SpecificProductionModifier(const IHangarModifiers& hangar) const override;

    void SetWorkbenchPivots() override;
    Engine::Routine DoInitialWork() override { return DoWork(); }
    Engine::Routine DoWork() override;
    Engine::Routine MoveToPosition(Engine::Vec3 start, Engine::Vec3 end) override;
    bool OnSourceWork(WorkBench& bench) override;
    void OnSinkWork(WorkBench& bench) override;
    float WaitForUnloadTime() const override;

    bool Serves(const WorkBench& stop) const;
    float RideTime() const;
    void UpdateVisualCargo(Number load) const;

    Engine::Ref<ElevatorWorkArea> elevatorArea;
    /// Each stop's part of the load, and the stop that is being served.
    std::vector<Number> shares;
    std::size_t destinationIndex = 0;
    Cargo cargoBoxes;
    Cargo fuelBarrels;
};
