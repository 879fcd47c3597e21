#pragma once

#include "engine/core/Task.h"
#include "missions/objectives/Objective.h"

#include <memory>

class GameInfo;

/// One link of a mission's chain of objectives. Completing a state replaces it from inside its own call, so states
/// are always shared-owned and pin themselves while they work.
template <class TObjective>
class ObjectiveState : public Engine::Tracked, public std::enable_shared_from_this<ObjectiveState<TObjective>> {
public:
    /// Carries the progress and the goal.
    Engine::Event<Number, Number> OnUpdateProgress;
    /// Says whether the state was the last of its chain.
    Engine::Event<bool> OnCompleteProgress;
    Engine::Event<> OnResetProgress;

    const std::shared_ptr<TObjective>& CurrentObjective() const { return currentObjective; }
    auto State() const { return currentObjective->state; }
    bool IsTimedObjective() const { return currentObjective->isTimedObjective; }

    /// Puts the state's record into the hangar's save.
    virtual void Start() { SetGameGoal(currentObjective); }
    /// Adds progress, and completes the state at its goal.
    virtual void UpdateProgress(Number value);
    /// Works once; a second attempt is logged and refused.
    virtual void CompleteProgress();
    virtual void ResetProgress();
    /// Announces the progress again.
    void RefreshProgress() const { OnUpdateProgress.Raise(currentObjective->current, currentObjective->goal); }
    /// The hangar's scene is going away.
    virtual void OnDestroy() {}

protected:
    ObjectiveState(GameInfo& hangar, std::shared_ptr<TObjective> objective)
        : game(hangar), currentObjective(std::move(objective)) {}

    virtual void SetGameGoal(std::shared_ptr<TObjective> objective) = 0;
    bool IsComplete() const { return isComplete; }

    GameInfo& game;
    bool isFinalObjective = false;

private:
    std::shared_ptr<TObjective> currentObjective;
    bool isComplete = false;
};

extern template class ObjectiveState<MainObjective>;
extern template class ObjectiveState<RocketBuildObjective>;

/// A stage of the rocket build. It takes over the saved progress, so all stages fill one bar.
class SubObjectiveState : public ObjectiveState<RocketBuildObjective> {
public:
    virtual std::shared_ptr<SubObjectiveState> NextState() = 0;
    /// Also announces the saved progress, which completes a stage whose goal is met already.
    void Start() override;

protected:
    SubObjectiveState(GameInfo& hangar, RocketBuildObjectiveStateEnum state);

private:
    void SetGameGoal(std::shared_ptr<RocketBuildObjective> objective) final;
};

/// A stage of a mission. Only the rocket build has stages of its own.
class MainObjectiveState : public ObjectiveState<MainObjective> {
public:
    Engine::Event<SubObjectiveState&> OnSubObjectiveStart;
    Engine::Event<RocketBuildObjectiveStateEnum> OnSubObjectiveComplete;

    virtual std::shared_ptr<MainObjectiveState> NextState() = 0;
    std::shared_ptr<SubObjectiveState> CurrentSubObjectiveState() const { return subState; }
    std::optional<RocketBuildObjectiveStateEnum> CurrentSubObjectiveStateEnum() const;

protected:
    /// A stage that earnings alone never complete.
    MainObjectiveState(GameInfo& hangar, ObjectiveStateEnum state);
    using ObjectiveState::ObjectiveState;

    std::shared_ptr<SubObjectiveState> subState;

private:
    void SetGameGoal(std::shared_ptr<MainObjective> objective) final;
};

/// The base of a stage that counts seconds of game time instead of earnings.
class TimedObjectiveState : public MainObjectiveState {
public:
    static constexpr float UpdateInterval = 1;

    void StartTimer();
    void StopTimer() { timer.Stop(); }
    double TimeLeft() const { return (CurrentObjective()->goal - CurrentObjective()->current).ToDouble(); }

    void CompleteProgress() override;
    void OnDestroy() override { StopTimer(); }

protected:
    TimedObjectiveState(GameInfo& hangar, ObjectiveStateEnum state, Number seconds);

private:
    Engine::Routine CountSeconds();

    Engine::RoutineHandle timer;
};
