/*
 * Carries progress from a state into its objective and turns a met goal into a completion event.
 * Rocket build stages continue from the hangar's saved amount, while timed stages feed themselves
 * one second at a time from a routine. Listeners may replace a state while it is still raising
 * events, so the methods that can lead there hold a shared pointer to it.
 */
#include "missions/objectives/ObjectiveState.h"

#include "engine/core/Log.h"
#include "production/hangar/GameInfo.h"

template <class TObjective>
void ObjectiveState<TObjective>::UpdateProgress(Number value) {
    // Completion can make the owner drop its pointer to this state; the pin keeps the members
    // valid until the call returns.
    const auto pinned = this->shared_from_this();
    currentObjective->Update(value);
    RefreshProgress();
    if (currentObjective->IsComplete()) {
        CompleteProgress();
    }
}

template <class TObjective>
void ObjectiveState<TObjective>::CompleteProgress() {
    if (isComplete) {
        Engine::Log::Error("Error! Multiple attempts to complete {} denied", Engine::TypeName(typeid(*this)));
        return;
    }
    const auto pinned = this->shared_from_this();
    OnCompleteProgress.Raise(isFinalObjective);
    isComplete = true;
}

template <class TObjective>
void ObjectiveState<TObjective>::ResetProgress() {
    game.CurrentObjective()->Reset();
    OnResetProgress.Raise();
}

// The template's bodies are visible only in this source file, so another objective type needs its
// own instantiation here and an extern declaration in the header.
template class ObjectiveState<MainObjective>;
template class ObjectiveState<RocketBuildObjective>;

SubObjectiveState::SubObjectiveState(GameInfo& hangar, RocketBuildObjectiveStateEnum state)
    : ObjectiveState(hangar, std::make_shared<RocketBuildObjective>(hangar.CurrentRocketBuildObjective()->current,
                                                                    Number::Zero, false, state)) {
    // The zero goal passed above only holds the place until the real one is worked out for the
    // hangar's level.
    CurrentObjective()->SetGoal(hangar.HangarId(), hangar.RealLevel());
}

void SubObjectiveState::Start() {
    ObjectiveState::Start();
    // Adding zero changes no amount but runs the usual path: announce, then check the goal. The
    // call is virtual, so a stage can leave out the check.
    UpdateProgress(Number::Zero);
}

void SubObjectiveState::SetGameGoal(std::shared_ptr<RocketBuildObjective> objective) {
    game.SetRocketBuildObjective(std::move(objective));
}

MainObjectiveState::MainObjectiveState(GameInfo& hangar, ObjectiveStateEnum state)
    : ObjectiveState(hangar, std::make_shared<MainObjective>(Number::Zero, Number::Infinity, false, state)) {}

std::optional<RocketBuildObjectiveStateEnum> MainObjectiveState::CurrentSubObjectiveStateEnum() const {
    return subState ? std::optional(subState->State()) : std::nullopt;
}

void MainObjectiveState::SetGameGoal(std::shared_ptr<MainObjective> objective) {
    game.SetObjective(std::move(objective));
}

TimedObjectiveState::TimedObjectiveState(GameInfo& hangar, ObjectiveStateEnum state, Number seconds)
    : MainObjectiveState(hangar, std::make_shared<MainObjective>(Number::Zero, seconds, true, state)) {}

void TimedObjectiveState::StartTimer() {
    const auto pinned = shared_from_this();
    // Only one counter may run, or each second would be counted twice.
    StopTimer();
    timer = Engine::Spawn(*this, CountSeconds());
}

void TimedObjectiveState::CompleteProgress() {
    StopTimer();
    MainObjectiveState::CompleteProgress();
}

Engine::Routine TimedObjectiveState::CountSeconds() {
    // The step that completes the state may also be the end of it.
    const Engine::Ref<TimedObjectiveState> self = this;
    // Announces the starting value without waiting a second, and completes at once if the goal is
    // already met.
    UpdateProgress(Number::Zero);
    while (self && !IsComplete()) {
        co_await Engine::Seconds(UpdateInterval);
        // From zero with a goal of 3, the third wait brings progress to 3 and completes the state.
        // The loop then tests self before it touches any member.
        UpdateProgress(Number(UpdateInterval));
    }
}
