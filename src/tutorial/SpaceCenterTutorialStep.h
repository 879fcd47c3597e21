#pragma once

#include "tutorial/TutorialStep.h"

class MissionManager;

/// A step that waits until a hangar is on screen and enough rockets have been launched.
class SpaceCenterTutorialStep : public TutorialStep {
public:
    void OnStepStart(int savedSubstep, TutorialSequenceId owner) override;

protected:
    virtual int RequiredRockets() const { return 0; }
    virtual void OnStartInSpaceCenter() = 0;
    /// Runs on every look at the launch count, also while it is still too low.
    virtual void OnStartInAnySpaceCenterAndAnyLaunch() {}
    virtual void OnSkipInSpaceCenter() { TutorialStep::OnSkip(); }

    /// A step that is skipped while it waits starts first, and is skipped then.
    void OnSkip() override;
    void OnLeave() override;

    static int RocketsLaunched();
    bool HasStarted() const { return hasStarted; }

private:
    void TryStartInSpaceCenter();
    void WatchMission(Engine::Ref<MissionManager> newMission);
    void HandleMissionStart();
    bool HasEnoughRockets() const { return RocketsLaunched() >= RequiredRockets(); }

    /// The mission whose next start, which follows every launch, the step waits for.
    Engine::Ref<MissionManager> watchedMission;
    bool hasStarted = false;
};
