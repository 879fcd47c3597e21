/*
 * Runs a hangar's mission as a chain of states, with one active at a time. Earnings pass through a
 * filter to the active state; when that state reports completion, the manager swaps in its
 * successor, starts it and then announces the finished stage. Events of the sub-states are
 * relayed, so listeners can stay on the manager while the states change. Initialize must come
 * before StartProgress, which needs an active state.
 */
#include "missions/objectives/ObjectiveManager.h"

#include "app/GameSession.h"
#include "missions/objectives/LaunchObjectiveStates.h"
#include "missions/objectives/RocketBuildObjectiveState.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"

void ObjectiveManager::Initialize() {
    SetMissionGoal(RestoreState());
    auto& onResearchUpgraded = GameSession::Current()->ResearchCenter()->OnResearchUpgraded;
    // Removing the old subscription first keeps a repeated Initialize from evaluating the same
    // research twice.
    onResearchUpgraded.RemoveAll(this);
    onResearchUpgraded.Add(this, [this](HangarId, ResearchId research, ResearchType) { EvaluateResearches(research); });
}

std::shared_ptr<MainObjectiveState> ObjectiveManager::RestoreState() const {
    switch (gameInfo.CurrentObjective()->state) {
    case ObjectiveStateEnum::RocketLaunchObjectiveState: return std::make_shared<RocketLaunchObjectiveState>(gameInfo);
    case ObjectiveStateEnum::MissionEndObjectiveState:
        // A mission saved at its end does not resume there: the end state is built only to supply
        // its successor.
        return std::make_shared<MissionEndObjectiveState>(gameInfo)->NextState();
    default: return std::make_shared<RocketBuildObjectiveState>(gameInfo);
    }
}

void ObjectiveManager::StartProgress() {
    ActiveState()->Start();
}

void ObjectiveManager::UpdateProgress(Number value, CurrencyEarnSource source) {
    const bool isGift = source == CurrencyEarnSource::Tutorial || source == CurrencyEarnSource::RandomEventReward;
    if (trackProgress && !isGift && activeState && !activeState->IsTimedObjective()) {
        ForceUpdateProgress(value);
    }
}

void ObjectiveManager::ForceUpdateProgress(Number value) {
    // The local copy keeps the state alive if this progress completes it and NextGoal replaces
    // activeState during the call.
    if (const auto state = activeState) {
        state->UpdateProgress(value);
    }
}

void ObjectiveManager::ResetProgress() {
    if (const auto state = activeState) {
        state->ResetProgress();
    }
}

void ObjectiveManager::SetTrackProgress(bool track) {
    trackProgress = track;
    // The cast gives null for an untimed state and for no state at all, so then only the flag
    // changes.
    if (const auto timed = std::dynamic_pointer_cast<TimedObjectiveState>(activeState)) {
        if (track) {
            timed->StartTimer();
        } else {
            timed->StopTimer();
        }
    }
}

void ObjectiveManager::SetMissionGoal(std::shared_ptr<MainObjectiveState> state) {
    if (activeState) {
        activeState->OnSubObjectiveStart.RemoveAll(this);
        activeState->OnSubObjectiveComplete.RemoveAll(this);
    }
    activeState = state;
    state->OnCompleteProgress.Add(this, &ObjectiveManager::NextGoal);
    state->OnSubObjectiveStart.Add(this, [this](SubObjectiveState& started) { OnSubObjectiveStart.Raise(started); });
    state->OnSubObjectiveComplete.Add(
        this, [this](RocketBuildObjectiveStateEnum completed) { OnSubObjectiveCompleted.Raise(completed); });
    // Listeners hear of the state before it is started; after Initialize it stays unstarted until
    // StartProgress.
    OnObjectiveStart.Raise(*state);
}

void ObjectiveManager::NextGoal(bool isFinal) {
    // Read now, because activeState is replaced or cleared before the completion is announced.
    const ObjectiveStateEnum completed = activeState->State();
    if (isFinal) {
        activeState = nullptr;
    } else {
        SetMissionGoal(activeState->NextState());
        StartProgress();
    }
    OnObjectiveCompleted.Raise(completed);
}

void ObjectiveManager::EvaluateResearches(ResearchId research) {
    if (research == ResearchId::Sponsoring && activeState &&
        activeState->State() == ObjectiveStateEnum::RocketBuildObjectiveState) {
        gameInfo.UpdateRocketBuildObjective();
    }
}
