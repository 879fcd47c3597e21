/*
 * Walks a list of steps one at a time and writes the position reached into the saved record.
 * Setup() puts currentStep on the last completed position; Advance() moves it on and starts the
 * next step, whose OnEnd calls Advance() again until the list runs out. The queries compare a
 * step's position with currentStep, so they rely on Setup() having filled stepIdentifiers.
 */
#include "tutorial/TutorialSequence.h"

#include "app/ApplicationSession.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "tutorial/TutorialModel.h"
#include "tutorial/TutorialStep.h"

ENGINE_REGISTER(TutorialSequence);

void TutorialSequence::Describe(Engine::Fields& fields) {
    fields("sequenceIdentifier", sequenceIdentifier);
    fields("tutorialSteps", tutorialSteps);
}

void TutorialSequence::Setup(TutorialSequenceModel& newRecord) {
    record = &newRecord;
    // One short of the step to run, because Advance() increments first: a saved 2 starts position
    // 3, and -1 starts position 0.
    currentStep = std::max(record->lastCompletedStep, -1);
    for (const auto& step : tutorialSteps) {
        stepIdentifiers.push_back(step.Original().StepId());
    }
    if (!record->completed) {
        ApplicationSession::Firebase().RemoteConfig().OnFetchApplied.Add(this,
                                                                         &TutorialSequence::OnRemoteConfigApplied);
        Advance();
    }
}

void TutorialSequence::OnRemove() {
    if (activeStep) {
        activeStep->Dismiss();
    }
}

void TutorialSequence::Advance() {
    if (activeStep) {
        CompleteActiveStep();
    }
    // The signed size keeps an empty list working: -1 < -1 is false, so the sequence ends at once.
    // A saved position past the end does the same.
    if (currentStep < std::ssize(tutorialSteps) - 1) {
        ++currentStep;
        StartCurrentStep();
    } else {
        EndTutorial();
    }
}

void TutorialSequence::CompleteActiveStep() {
    // Cleared first, so that nothing called from here on can skip or dismiss this step again
    // through activeStep.
    const Engine::Ref<TutorialStep> step = std::exchange(activeStep, nullptr);
    step->OnEnd.RemoveAll(this);
    AnalyticsManager::TutorialStep(step->StepId(), sequenceIdentifier);
    SetStepAsCompleted(*step);
    OnSequenceAdvance.Raise();
    step->Dismiss();
    step->OnSubstepChange.RemoveAll(this);
    // The next step starts from this value. It is reset after the substep handler is gone, so
    // nothing the leaving step reports can carry over.
    record->currentSubStep = 0;
}

void TutorialSequence::StartCurrentStep() {
    isInProgress = true;
    // Held here, because the step may end inside its start and hand activeStep on to the next one.
    const Engine::Ref<TutorialStep> step =
        tutorialSteps.at(static_cast<std::size_t>(currentStep)).Instantiate(&Object());
    activeStep = step;
    step->OnEnd.Add(this, &TutorialSequence::Advance);
    step->OnSubstepChange.Add(this, [this](int substep) { record->currentSubStep = substep; });
    step->OnStepStart(record->currentSubStep, sequenceIdentifier);
    // If the step already ended inside its start, Skip() ignores this.
    step->SkipIfAskedRemotely();
}

void TutorialSequence::EndTutorial() {
    isInProgress = false;
    // Set before the event, so listeners already find every step complete. currentStep stays on
    // the last position, which would otherwise read as unfinished.
    record->completed = true;
    if (sequenceIdentifier == TutorialSequenceId::Main) {
        AnalyticsManager::TutorialMainSequenceEnd();
    }
    OnTutorialSequenceEnd.Raise(sequenceIdentifier);
}

void TutorialSequence::OnRemoteConfigApplied() {
    if (activeStep) {
        activeStep->SkipIfAskedRemotely();
    }
}

TutorialStepId TutorialSequence::CurrentStepId() const {
    return isInProgress ? stepIdentifiers.at(static_cast<std::size_t>(currentStep)) : TutorialStepId::Invalid;
}

int TutorialSequence::CurrentSubstep() const {
    return record ? record->currentSubStep : 0;
}

void TutorialSequence::EndStep(TutorialStepId) {
    record->lastCompletedStep = currentStep;
}

void TutorialSequence::SetStepAsCompleted(const TutorialStep&) {
    record->lastCompletedStep = currentStep;
}

bool TutorialSequence::WasStepTriggered(TutorialStepId stepId) const {
    // One further than IsStepComplete(), to include the running step: with currentStep at 2,
    // positions 0 to 2 were triggered and 0 and 1 are complete.
    return IsBefore(stepId, currentStep + 1);
}

bool TutorialSequence::IsStepComplete(TutorialStepId stepId) const {
    return IsBefore(stepId, currentStep);
}

bool TutorialSequence::IsStepInProgress(TutorialStepId stepId) const {
    return isInProgress && CurrentStepId() == stepId;
}

bool TutorialSequence::IsBefore(TutorialStepId stepId, int position) const {
    if (record && record->completed) {
        return true;
    }
    const auto found = std::ranges::find(stepIdentifiers, stepId);
    return found != stepIdentifiers.end() && found - stepIdentifiers.begin() < position;
}
