/*
 * Delays a step's real start, and any skip asked for meanwhile, until the universe map is open.
 */
#include "tutorial/UniverseMapTutorialStep.h"

#include "app/GameSession.h"
#include "universe/UniverseMap.h"

void UniverseMapTutorialStep::OnStepStart(int savedSubstep, TutorialSequenceId owner) {
    TutorialStep::OnStepStart(savedSubstep, owner);
    if (const Engine::Ref<UniverseMap> map = GameSession::Current()->UniverseMap(); map->IsOpen()) {
        StartInUniverseMap();
    } else {
        map->OnUniverseMapOpen.Add(this, &UniverseMapTutorialStep::StartInUniverseMap);
    }
}

void UniverseMapTutorialStep::StartInUniverseMap() {
    GameSession::Current()->UniverseMap()->OnUniverseMapOpen.Remove(this, &UniverseMapTutorialStep::StartInUniverseMap);
    // The step may have been ended from outside while it waited.
    if (Ended()) {
        return;
    }
    OnStartInUniverseMap();
    // Set only after the start, so a skip during it is left to the check below and handled once.
    hasStarted = true;
    if (Skipped() && !Ended()) {
        OnSkipInUniverseMap();
    }
}

void UniverseMapTutorialStep::OnSkip() {
    if (hasStarted) {
        OnSkipInUniverseMap();
    }
}
