#pragma once

#include "tutorial/TutorialStep.h"

/// A step that waits until the universe map is open.
class UniverseMapTutorialStep : public TutorialStep {
public:
    void OnStepStart(int savedSubstep, TutorialSequenceId owner) override;

protected:
    virtual void OnStartInUniverseMap() = 0;
    virtual void OnSkipInUniverseMap() { TutorialStep::OnSkip(); }

    /// A step that is skipped while it waits starts first, and is skipped then.
    void OnSkip() override;

private:
    void StartInUniverseMap();

    bool hasStarted = false;
};
