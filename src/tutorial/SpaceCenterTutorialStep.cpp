#include "tutorial/SpaceCenterTutorialStep.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "missions/MissionManager.h"

void SpaceCenterTutorialStep::OnStepStart(int savedSubstep, TutorialSequenceId owner) {
    TutorialStep::OnStepStart(savedSubstep, owner);
    // Always subscribed, so that a step which waits for launches follows the player into other hangars.
    GameSession::Current()->OnSpaceCenterInitialized.Add(this, &SpaceCenterTutorialStep::TryStartInSpaceCenter);
    if (SpaceCenterSession::Current()) {
        TryStartInSpaceCenter();
    }
}

void SpaceCenterTutorialStep::TryStartInSpaceCenter() {
    // A raise that is under way still reaches a step that has ended or started inside it.
    if (Ended() || hasStarted) {
        return;
    }
    OnStartInAnySpaceCenterAndAnyLaunch();
    if (Ended()) {
        return;
    }
    if (!HasEnoughRockets()) {
        WatchMission(SpaceCenterSession::Current()->Mission());
        return;
    }
    GameSession::Current()->OnSpaceCenterInitialized.Remove(this, &SpaceCenterTutorialStep::TryStartInSpaceCenter);
    WatchMission(nullptr);
    OnStartInSpaceCenter();
    hasStarted = true;
    if (Skipped() && !Ended()) {
        OnSkipInSpaceCenter();
    }
}

void SpaceCenterTutorialStep::WatchMission(Engine::Ref<MissionManager> newMission) {
    if (watchedMission) {
        watchedMission->OnMissionStart.Remove(this, &SpaceCenterTutorialStep::HandleMissionStart);
    }
    watchedMission = newMission;
    if (watchedMission) {
        watchedMission->OnMissionStart.Add(this, &SpaceCenterTutorialStep::HandleMissionStart);
    }
}

void SpaceCenterTutorialStep::HandleMissionStart() {
    if (Ended() || !HasEnoughRockets()) {
        return;
    }
    if (hasStarted) {
        OnSkip();
    } else {
        TryStartInSpaceCenter();
    }
}

void SpaceCenterTutorialStep::OnSkip() {
    if (!hasStarted) {
        return;
    }
    if (HasEnoughRockets()) {
        WatchMission(nullptr);
        OnSkipInSpaceCenter();
    } else {
        WatchMission(SpaceCenterSession::Current()->Mission());
    }
}

void SpaceCenterTutorialStep::OnLeave() {
    TutorialStep::OnLeave();
    WatchMission(nullptr);
    if (const Engine::Ref<GameSession> session = GameSession::Current()) {
        session->OnSpaceCenterInitialized.Remove(this, &SpaceCenterTutorialStep::TryStartInSpaceCenter);
    }
}

int SpaceCenterTutorialStep::RocketsLaunched() {
    return GameSession::Current()->TotalRocketsLaunched();
}
