/*
 * Counts the load on a bench and keeps track of which worker lanes are taken. Setup picks the
 * starting load from the saved one or from the infinite flags. After that, additions and
 * withdrawals go through SetLoad, which stores the value and raises OnChange, except where an
 * infinite flag makes storing pointless. Pivots are linked in pairs, and marking one marks its
 * partner.
 */
#include "production/areas/WorkBench.h"

#include "foundation/Collections.h"
#include "production/areas/BaseWorkArea.h"

ENGINE_REGISTER(WorkBenchPivot);
ENGINE_REGISTER(WorkBench);

void WorkBenchPivot::Describe(Engine::Fields& fields) {
    fields.Optional("pair", pair);
}

void WorkBenchPivot::OnCreate() {
    // One side of a pair is enough in the scene data, as the other is pointed back here.
    if (pair) {
        pair->pair = this;
    }
}

void WorkBenchPivot::MarkLane(bool taken) {
    // Stops at a pivot that is already in the wanted state. From a free pair it marks this pivot,
    // then its partner, and ends on coming back to this one. A pivot without a pair ends the loop
    // after itself.
    for (WorkBenchPivot* pivot = this; pivot && pivot->inUse != taken; pivot = pivot->pair) {
        pivot->inUse = taken;
    }
}

void WorkBench::Describe(Engine::Fields& fields) {
    fields("type", type);
    fields.Optional("infiniteCapacity", infiniteCapacity);
    fields.Optional("infiniteSource", infiniteSource);
    fields.Optional("infiniteSink", infiniteSink);
}

void WorkBench::OnCreate() {
    pivots = GetAllInChildren<WorkBenchPivot>();
}

void WorkBench::Setup(BaseWorkArea& newWorkArea, const Number& savedLoad) {
    workArea = newWorkArea;
    floorNumber = newWorkArea.FloorNumber();
    floorLevel = newWorkArea.Level();
    // The sink flag wins if both are set. With either flag the saved load is ignored.
    if (infiniteSink) {
        currentLoad = Number::Zero;
    } else {
        currentLoad = infiniteSource ? Number::Infinity : savedLoad;
    }
}

Engine::Vec3 WorkBench::GetRandomPivotPosition() const {
    return EnumerableExtensions::Random(pivots)->Position();
}

void WorkBench::IncrementLoad(const Number& load) {
    if (infiniteSink) {
        // The stored load stays zero, so the delivered amount itself is sent.
        OnChange.Raise(load);
    } else {
        SetLoad(currentLoad + load);
    }
}

void WorkBench::SubtractLoad(const Number& load) {
    // An infinite source neither shrinks nor reports that something was taken.
    if (!infiniteSource) {
        SetLoad(currentLoad - load);
    }
}

void WorkBench::EmptyCurrentLoad() {
    SetLoad(Number::Zero);
}

void WorkBench::SetLoad(const Number& load) {
    currentLoad = load;
    OnChange.Raise(currentLoad);
}
