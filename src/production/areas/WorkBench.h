#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Number.h"

class BaseWorkArea;

/// A spot where a worker stands at a bench. A pivot of a source bench and its pair at the sink make one worker's lane.
class WorkBenchPivot final : public Engine::Component {
public:
    Engine::Ref<WorkBenchPivot> Pair() const { return pair; }
    bool InUse() const { return inUse; }
    Engine::Vec3 Position() const { return Object().Position(); }

    /// Takes or frees the whole lane.
    void SelectPivot() { MarkLane(true); }
    void ReleasePivot() { MarkLane(false); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void MarkLane(bool taken);

    Engine::Ref<WorkBenchPivot> pair;
    bool inUse = false;
};

/// A store of load at one end of a work area; the sink of one area can be the source of the next. It only counts, and
/// reports every change. An infinite source never runs out, and an infinite sink keeps nothing.
class WorkBench final : public Engine::Component {
public:
    enum class BenchType { Source, Sink };

    /// Carries the new load, except that an infinite sink reports the amount delivered.
    Engine::Event<Number> OnChange;

    void Setup(BaseWorkArea& newWorkArea, const Number& savedLoad);

    BenchType Type() const { return type; }
    /// Of a shared bench, the area that set it up last.
    Engine::Ref<BaseWorkArea> WorkArea() const { return workArea; }
    int FloorNumber() const { return floorNumber; }
    int FloorLevel() const { return floorLevel; }
    const std::vector<Engine::Ref<WorkBenchPivot>>& WorkStationPivots() const { return pivots; }

    /// Any pivot's, taken or not.
    Engine::Vec3 GetRandomPivotPosition() const;

    const Number& CurrentLoad() const { return currentLoad; }
    /// No bench ever fills up.
    Number CapacityLoad() const { return Number::Infinity; }
    Number AvailableCapacityLoad() const { return infiniteCapacity ? Number::Infinity : CapacityLoad() - currentLoad; }
    void IncrementLoad(const Number& load);
    void SubtractLoad(const Number& load);
    void EmptyCurrentLoad();
    void UpgradeWorkbench(int levels) { floorLevel += levels; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void SetLoad(const Number& load);

    BenchType type = BenchType::Source;
    bool infiniteCapacity = false;
    bool infiniteSource = false;
    bool infiniteSink = false;

    Engine::Ref<BaseWorkArea> workArea;
    int floorNumber = 0;
    int floorLevel = 0;
    Number currentLoad;
    std::vector<Engine::Ref<WorkBenchPivot>> pivots;
};

inline Engine::EnumTable<WorkBench::BenchType> NamesOf(WorkBench::BenchType) {
    using enum WorkBench::BenchType;
    return {{Source, "Source"}, {Sink, "Sink"}};
}
