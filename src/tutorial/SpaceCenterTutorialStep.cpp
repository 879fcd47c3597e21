/*
 * Holds a tutorial step back until a hangar exists and enough rockets have been launched. Hangar
 * and mission events, and a first look at the start, all lead to one attempt that succeeds at most
 * once.
 */
#include "tutorial/SpaceCenterTutorialStep.h"

#include "tutorial/Stage.h"

void SpaceCenterTutorialStep::OnStepStart(int savedSubstep, TutorialSequenceId owner) {
    TutorialStep::OnStepStart(savedSubstep, owner);
    listen.On(Stage::Session().OnSpaceCenterInitialized, [this] { TryStartInSpaceCenter(); });
    // A new mission follows every launch, in whichever hangar.
    listen.On(Stage::Session().OnMissionStart, [this] {
        if (RocketsLaunched() >= RequiredRockets()) {
            TryStartInSpaceCenter();
        }
    });
    // The hangar may have been initialized before this step began to listen.
    if (SpaceCenterSession::Current()) {
        TryStartInSpaceCenter();
    }
}

void SpaceCenterTutorialStep::TryStartInSpaceCenter() {
    if (hasStarted) {
        return;
    }
    OnStartInAnySpaceCenterAndAnyLaunch();
    // The hook above may itself have ended the step.
    if (Ended() || RocketsLaunched() < RequiredRockets()) {
        return;
    }
    // Set before the hook runs, so that an event raised inside it cannot start the step again.
    hasStarted = true;
    OnStartInSpaceCenter();
    if (Skipped() && !Ended()) {
        OnSkipInSpaceCenter();
    }
}

void SpaceCenterTutorialStep::OnSkip() {
    // An earlier skip is made up for in TryStartInSpaceCenter.
    if (hasStarted) {
        OnSkipInSpaceCenter();
    }
}

int SpaceCenterTutorialStep::RocketsLaunched() {
    return Stage::Session().TotalRocketsLaunched();
}
