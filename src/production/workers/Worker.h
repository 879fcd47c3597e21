#pragma once

#include "engine/scene/Component.h"
#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"

class AnimateChar;
class BaseWorkArea;
class IHangarModifiers;
class PoolableObject;
class WorkBench;
class WorkBenchPivot;
struct WorkerInfo;

/// One character of a work area. A cycle is one run of a routine: it loads at the source bench, carries the load along
/// its own lane to the sink, unloads and walks back. The area decides whether it starts again, and does so from
/// inside the routine's last step.
class Worker : public Engine::Component {
public:
    Engine::Event<Worker&> OnWorkCycleCompleted;

    virtual void Setup(BaseWorkArea& area, const WorkerInfo& info, int workerIndex);
    /// Leaves the lane at once, and is gone at the end of the frame.
    void Dismiss();

    /// Starts a cycle unless one is running. Only a worker's very first start can be a staggered one.
    void LookForWork(bool skipInitialWork);
    /// Stops where it stands, keeping its load.
    void StopWork();
    void OnPassiveMoneyGenerated();

    BaseWorkArea& WorkArea() const { return *workArea; }
    Engine::Ref<AnimateChar> CharAnimator() const { return animateChar; }
    int SlotIndex() const { return slotIndex; }
    bool IsWorking() const { return working; }
    const Number& CurrentLoad() const { return currentLoad; }
    const Number& LoadCapacity() const;

protected:
    /// Bodies are modelled looking left, and mirrored to look right.
    enum class Facing { Left, Right };

    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;
    void OnRemove() override;

    virtual Facing FacingAtSource() const = 0;
    virtual Facing FacingAtSink() const = 0;
    /// The hangar's production modifier for this kind of worker.
    virtual float SpecificProductionModifier(const IHangarModifiers& hangar) const = 0;

    virtual void SetWorkbenchPivots();
    virtual void TeleportToPivot();
    virtual Engine::Routine DoInitialWork();
    virtual Engine::Routine DoWork();
    virtual Engine::Routine MoveToPosition(Engine::Vec3 start, Engine::Vec3 end);
    /// Tops the load up from the bench, and says whether there was anything to take.
    virtual bool OnSourceWork(WorkBench& bench);
    virtual void OnSinkWork(WorkBench& bench);
    virtual float WaitForUnloadTime() const { return unloadWait; }

    Engine::Routine GoToBench(Engine::Ref<WorkBench> bench, Engine::Ref<WorkBenchPivot> pivot);
    Engine::Routine LoadAtSource();
    Engine::Routine WorkOnSink(Engine::Ref<WorkBench> bench);
    void EndCycle();
    void Face(Facing facing);

    float UnloadTime() const;
    float RoundTripTime() const;
    float BoostProductionMultiplier() const { return boostProductionMultiplier; }
    float TotalProductionMultiplier() const;

    Engine::Ref<WorkBenchPivot> sourcePivot;
    Engine::Ref<WorkBenchPivot> sinkPivot;
    Number currentLoad;
    /// While this is set the worker starts even if its source is empty.
    bool goingToCollect = false;

private:
    void SetupTemplate(const WorkerInfo& info);
    void EvaluateMultipliers();
    void EvaluateBoostMultipliers(bool boostActive);
    Engine::Routine DeliverAndReturn();

    /// The parent of the body; the worker's own object unless the template names another.
    Engine::Ref<Engine::SceneObject> workerContainer;
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;

    Engine::Ref<BaseWorkArea> workArea;
    Engine::Ref<PoolableObject> body;
    Engine::Ref<AnimateChar> animateChar;
    UniqueCoroutine workRoutine{*this};
    int slotIndex = -1;
    int workTripCount = 0;
    bool working = false;
    bool initialWork = true;

    float boostRoundTripTimeMultiplier = 1;
    float boostUnloadSpeedMultiplier = 1;
    float boostProductionMultiplier = 1;
    float researchProductionMultiplier = 1;
    float researchSpecificProductionMultiplier = 1;
    /// These two follow the multipliers, but not the area's level.
    float loadWait = 0;
    float unloadWait = 0;
};
