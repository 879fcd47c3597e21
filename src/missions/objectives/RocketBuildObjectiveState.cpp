/*
 * Runs the rocket build as two sub-states: one waits for the payload, the next for the coin goal.
 * Earnings go to the current sub-state, whose progress events are relayed as the parent's own.
 * When the payload sub-state completes, the parent swaps in the build sub-state; when that one
 * completes, the parent completes too and its successor is the launch. Listeners are attached
 * before a sub-state starts, since starting can already announce progress or complete it.
 */
#include "missions/objectives/RocketBuildObjectiveState.h"

#include "missions/objectives/LaunchObjectiveStates.h"
#include "production/hangar/GameInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSettings.h"

namespace {

/// Carries on with the saved build. After a finished mission, or from a state that no build knows, it starts afresh.
std::shared_ptr<SubObjectiveState> RestoreSubState(GameInfo& hangar) {
    RocketBuildObjective& saved = *hangar.CurrentRocketBuildObjective();
    const bool wasBuilding = hangar.CurrentObjective()->state == ObjectiveStateEnum::RocketBuildObjectiveState;
    if (wasBuilding && saved.state == RocketBuildObjectiveStateEnum::BuildObjectiveState) {
        return std::make_shared<BuildObjectiveState>(hangar);
    }
    if (!wasBuilding || !IsPayloadState(saved.state)) {
        // This must come before the sub-state is built, because its constructor copies the saved
        // amount.
        saved.Reset();
    }
    return std::make_shared<PayloadBuildObjectiveState>(hangar);
}

} // namespace

RocketBuildObjectiveState::RocketBuildObjectiveState(GameInfo& hangar)
    : MainObjectiveState(hangar, ObjectiveStateEnum::RocketBuildObjectiveState) {
    subState = RestoreSubState(hangar);
}

void RocketBuildObjectiveState::Start() {
    // Starting the sub-state can complete the whole build at once, and the owner may then let go
    // of this state.
    const auto pinned = shared_from_this();
    MainObjectiveState::Start();
    AddSubStateListeners();
    subState->Start();
}

void RocketBuildObjectiveState::UpdateProgress(Number value) {
    // The coins are counted in the sub-state's objective; the parent's own objective is not
    // advanced.
    subState->UpdateProgress(value);
}

void RocketBuildObjectiveState::CompleteProgress() {
    const auto pinned = shared_from_this();
    MainObjectiveState::CompleteProgress();
    RemoveSubStateListeners();
}

std::shared_ptr<MainObjectiveState> RocketBuildObjectiveState::NextState() {
    game.CurrentObjective()->Reset();
    // Two reports are sent for the change of stage: first the build that is ending, then the
    // launch that follows.
    AnalyticsManager::LevelState(State(), RocketBuildObjectiveStateEnum::BuildObjectiveState, game.RealLevel());
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketLaunchObjectiveState, RocketBuildObjectiveStateEnum::None,
                                 game.RealLevel());
    return std::make_shared<RocketLaunchObjectiveState>(game);
}

void RocketBuildObjectiveState::AddSubStateListeners() {
    // Clearing first makes this safe to repeat; a doubled listener would relay each update twice.
    RemoveSubStateListeners();
    subState->OnUpdateProgress.Add(this,
                                   [this](Number current, Number goal) { OnUpdateProgress.Raise(current, goal); });
    subState->OnResetProgress.Add(this, [this] { OnResetProgress.Raise(); });
    subState->OnCompleteProgress.Add(this, &RocketBuildObjectiveState::HandleSubStateComplete);
}

void RocketBuildObjectiveState::RemoveSubStateListeners() {
    subState->OnUpdateProgress.RemoveAll(this);
    subState->OnResetProgress.RemoveAll(this);
    subState->OnCompleteProgress.RemoveAll(this);
}

void RocketBuildObjectiveState::HandleSubStateComplete(bool isFinal) {
    RemoveSubStateListeners();
    // Raised before the swap below, while SubState still names the completed stage.
    OnSubObjectiveComplete.Raise(SubState());
    if (isFinal) {
        CompleteProgress();
        return;
    }
    // The old sub-state is still inside its own CompleteProgress here; the pin taken there keeps
    // it alive after this assignment.
    subState = subState->NextState();
    AddSubStateListeners();
    OnSubObjectiveStart.Raise(*subState);
    // Coins saved up while waiting for the payload count now. With 100 of 100 already banked, the
    // build sub-state completes inside this call and the rocket is finished.
    subState->Start();
}

PayloadBuildObjectiveState::PayloadBuildObjectiveState(GameInfo& hangar)
    : SubObjectiveState(hangar, RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState) {}

void PayloadBuildObjectiveState::Start() {
    const auto pinned = shared_from_this();
    SubObjectiveState::Start();
    // Checked after the normal start, so the record is in the hangar's save before the stage is
    // skipped.
    if (RemoteSettings::GameBalance::SkipPayload.Value()) {
        CompleteProgress();
    }
}

void PayloadBuildObjectiveState::UpdateProgress(Number value) {
    const auto pinned = shared_from_this();
    // Unlike the base version, this has no completion check: a full bar still waits for an
    // explicit CompleteProgress.
    CurrentObjective()->Update(value);
    RefreshProgress();
}

std::shared_ptr<SubObjectiveState> PayloadBuildObjectiveState::NextState() {
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState, State(), game.RealLevel());
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState,
                                 RocketBuildObjectiveStateEnum::BuildObjectiveState, game.RealLevel());
    return std::make_shared<BuildObjectiveState>(game);
}

BuildObjectiveState::BuildObjectiveState(GameInfo& hangar)
    : SubObjectiveState(hangar, RocketBuildObjectiveStateEnum::BuildObjectiveState) {
    // Makes the completion event carry true, so the parent finishes itself instead of asking for
    // another sub-state.
    isFinalObjective = true;
}

std::shared_ptr<SubObjectiveState> BuildObjectiveState::NextState() {
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState, State(), game.RealLevel());
    AnalyticsManager::LevelState(ObjectiveStateEnum::RocketBuildObjectiveState,
                                 RocketBuildObjectiveStateEnum::PayloadBuildObjectiveState, game.RealLevel());
    game.ResetObjectives();
    return std::make_shared<PayloadBuildObjectiveState>(game);
}
