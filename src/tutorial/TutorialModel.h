#pragma once

#include "engine/core/Fields.h"
#include "gamedata/ids/TutorialStepId.h"
#include "tutorial/TutorialSequenceId.h"

#include <deque>

/// The saved progress through one ordered sequence.
struct TutorialSequenceModel {
    /// The position of the step to run.
    int CurrentStep() const { return lastCompletedStep + 1; }
    std::string ToString() const;
    void Describe(Engine::Fields& fields);

    TutorialSequenceId sequenceId = TutorialSequenceId::Start;
    /// A position in the sequence's list, not a step id.
    int lastCompletedStep = -1;
    int currentSubStep = 0;
    bool completed = false;
};

/// The saved progress of one dynamic step.
struct DynamicSequenceStepModel {
    void Describe(Engine::Fields& fields);

    TutorialStepId stepId = TutorialStepId::Invalid;
    int substep = 0;
    bool completed = false;
};

/// A record for each dynamic step that has been set up.
struct TutorialDynamicSequenceModel {
    /// The step's first record, or null.
    DynamicSequenceStepModel* Find(TutorialStepId stepId);
    void Describe(Engine::Fields& fields);

    std::deque<DynamicSequenceStepModel> steps;
};

/// The tutorial's saved progress. The sequences write straight into it.
struct TutorialModel {
    /// The sequence's first record; one is appended when there is none.
    TutorialSequenceModel& SequenceOf(TutorialSequenceId sequenceId);
    void Describe(Engine::Fields& fields);

    std::deque<TutorialSequenceModel> sequences;
    TutorialDynamicSequenceModel dynamicSequence;
};
