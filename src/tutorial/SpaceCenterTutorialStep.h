#pragma once

#include "tutorial/TutorialStep.h"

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

    static int RocketsLaunched();
    bool HasStarted() const { return hasStarted; }

private:
    void TryStartInSpaceCenter();

    bool hasStarted = false;
};
