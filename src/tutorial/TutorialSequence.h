#pragma once

#include "engine/scene/Template.h"
#include "tutorial/ITutorialSequence.h"

struct TutorialSequenceModel;

/// Runs its steps one at a time, in list order. The save holds a position in that list, so steps are only ever added at
/// its end. A step that was running when the game was saved starts again from its saved substep.
class TutorialSequence final : public Engine::Component, public ITutorialSequence {
public:
    Engine::Event<TutorialSequenceId> OnTutorialSequenceEnd;
    /// A step has completed, and the next has not started yet.
    Engine::Event<> OnSequenceAdvance;

    void Setup(TutorialSequenceModel& newRecord);

    bool InProgress() const override { return isInProgress; }
    TutorialSequenceId SequenceId() const override { return sequenceIdentifier; }
    /// Invalid when no step runs.
    TutorialStepId CurrentStepId() const override;
    int CurrentSubstep() const;

    /// Like SetStepAsCompleted(), this only records the running step as done; the step still ends itself.
    void EndStep(TutorialStepId stepId) override;
    void SetStepAsCompleted(const TutorialStep& step) override;

    bool WasStepTriggered(TutorialStepId stepId) const override;
    bool IsStepComplete(TutorialStepId stepId) const override;
    bool IsStepInProgress(TutorialStepId stepId) const override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override;

    void Advance();
    void CompleteActiveStep();
    void StartCurrentStep();
    void EndTutorial();
    void OnRemoteConfigApplied();
    bool IsBefore(TutorialStepId stepId, int position) const;

    TutorialSequenceId sequenceIdentifier = TutorialSequenceId::Main;
    std::vector<Engine::Prototype<TutorialStep>> tutorialSteps;

    TutorialSequenceModel* record = nullptr;
    std::vector<TutorialStepId> stepIdentifiers;
    Engine::Ref<TutorialStep> activeStep;
    int currentStep = -1;
    bool isInProgress = false;
};
