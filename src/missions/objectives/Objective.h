#pragma once

#include "engine/core/Event.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "missions/objectives/ObjectiveStateEnum.h"

/// Saved progress towards a goal. The hangar's record, the running state and the displays share one object through
/// a std::shared_ptr, so progress is written straight through to the save.
class Objective {
public:
    /// Carries the new progress and the goal.
    Engine::Event<Number, Number> OnProgressAdvance;

    Objective(Number newCurrent, Number newGoal, bool isTimed)
        : goal(newGoal), current(newCurrent), isTimedObjective(isTimed) {}
    virtual ~Objective() = default;

    /// Works out the goal for a hangar's real level, where it depends on one.
    virtual void SetGoal(HangarId /*hangar*/, int /*level*/) {}
    /// Adds to the progress; what exceeds the goal is dropped.
    void Update(Number value);
    void Reset() { current = Number::Zero; }
    bool IsComplete() const { return current >= goal; }
    float CompletionRatio() const { return (current / goal).ToSingle(); }

    Number goal;
    Number current;
    /// Counts seconds instead of earnings.
    bool isTimedObjective;

protected:
    void Describe(Engine::Fields& fields);
};

/// The stage that a hangar's mission has reached.
class MainObjective final : public Objective {
public:
    explicit MainObjective(Number newCurrent = Number::Zero, Number newGoal = Number::Infinity, bool isTimed = false,
                           ObjectiveStateEnum newState = ObjectiveStateEnum::RocketBuildObjectiveState)
        : Objective(newCurrent, newGoal, isTimed), state(newState) {}

    void Describe(Engine::Fields& fields);

    ObjectiveStateEnum state;
};

/// The coins that a hangar has put into its rocket, and whether the payload is bought.
class RocketBuildObjective final : public Objective {
public:
    explicit RocketBuildObjective(
        Number newCurrent = Number::Zero, Number newGoal = Number::Zero, bool isTimed = false,
        RocketBuildObjectiveStateEnum newState = RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState)
        : Objective(newCurrent, newGoal, isTimed), state(newState) {}

    /// The level's base goal under the hangar's and the global modifiers.
    void SetGoal(HangarId hangar, int level) override;
    void Describe(Engine::Fields& fields);

    RocketBuildObjectiveStateEnum state;
};
