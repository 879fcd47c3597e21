#pragma once

#include "gamedata/ids/TutorialStepId.h"
#include "tutorial/TutorialSequenceId.h"

class TutorialStep;

/// A set of tutorial steps with its saved progress, as the manager sees it.
class ITutorialSequence {
public:
    virtual ~ITutorialSequence() = default;

    virtual bool InProgress() const = 0;
    virtual TutorialSequenceId SequenceId() const = 0;
    virtual TutorialStepId CurrentStepId() const = 0;

    virtual void EndStep(TutorialStepId stepId) = 0;
    /// The step goes on running, but is not started again after a restart.
    virtual void SetStepAsCompleted(const TutorialStep& step) = 0;

    virtual bool WasStepTriggered(TutorialStepId stepId) const = 0;
    virtual bool IsStepComplete(TutorialStepId stepId) const = 0;
    virtual bool IsStepInProgress(TutorialStepId stepId) const = 0;
};
