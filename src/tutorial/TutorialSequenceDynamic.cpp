/*
 * Runs all unfinished steps side by side, each with its own saved record. Setup() makes the
 * missing records and starts the steps; a step's OnEnd leads to HandleStepEnd(), which records it,
 * dismisses it and drops it from activeSteps. Completion is answered from the records and progress
 * of a single step from activeSteps, so the two must change together.
 */
#include "tutorial/TutorialSequenceDynamic.h"

#include "app/ApplicationSession.h"
#include "services/cloud/FirebaseManager.h"
#include "tutorial/TutorialModel.h"
#include "tutorial/TutorialStep.h"

ENGINE_REGISTER(TutorialSequenceDynamic);

void TutorialSequenceDynamic::Describe(Engine::Fields& fields) {
    fields("tutorialStepsTemplates", tutorialStepsTemplates);
}

void TutorialSequenceDynamic::Setup(TutorialDynamicSequenceModel& newModel) {
    model = &newModel;
    // All records come first: to a step that looks at a later one, a missing record would read as complete.
    for (const auto& stepTemplate : tutorialStepsTemplates) {
        if (const TutorialStepId stepId = stepTemplate.Original().StepId(); !model->Find(stepId)) {
            model->steps.push_back({.stepId = stepId});
        }
    }
    for (const auto& stepTemplate : tutorialStepsTemplates) {
        // The first loop gave every template a record, so Find() is not null here. The flag is
        // read at each step's turn, so one completed during an earlier step's start is not
        // started.
        if (DynamicSequenceStepModel& record = *model->Find(stepTemplate.Original().StepId()); !record.completed) {
            StartStep(stepTemplate, record);
        }
    }
    // Only later fetches matter here, since StartStep() has already checked the current settings
    // for each step.
    ApplicationSession::Firebase().RemoteConfig().OnFetchApplied.Add(this,
                                                                     &TutorialSequenceDynamic::OnRemoteConfigApplied);
}

void TutorialSequenceDynamic::StartStep(const Engine::Prototype<TutorialStep>& stepTemplate,
                                        DynamicSequenceStepModel& record) {
    const Engine::Ref<TutorialStep> step = stepTemplate.Instantiate(&Object());
    // Listed before it starts, because a step may end inside OnStepStart() and HandleStepEnd()
    // must find it to remove it.
    activeSteps.push_back(step);
    step->OnEnd.Add(this, [this, step] { HandleStepEnd(*step); });
    // The record is captured by reference, which holds because it lives in a deque that grows only
    // at its back.
    step->OnSubstepChange.Add(this, [&record](int substep) { record.substep = substep; });
    step->OnStepStart(record.substep, TutorialSequenceId::Dynamic);
    step->SkipIfAskedRemotely();
}

void TutorialSequenceDynamic::HandleStepEnd(TutorialStep& step) {
    // Recorded before Dismiss(), so the step already counts as complete while it leaves. It stays
    // in activeSteps until the erase, and OnStepEnd comes last, when both agree.
    SetStepAsCompleted(step);
    step.Dismiss();
    std::erase(activeSteps, &step);
    OnStepEnd.Raise(step.StepId());
}

void TutorialSequenceDynamic::OnRemove() {
    // Emptied first, so a query made while the steps are dismissed finds none of them active.
    const auto steps = std::exchange(activeSteps, {});
    for (const auto& step : steps | std::views::reverse) {
        step->Dismiss();
    }
}

void TutorialSequenceDynamic::OnRemoteConfigApplied() {
    // A copy, because a skipped step leaves the list.
    const auto steps = activeSteps;
    for (const auto& step : steps | std::views::reverse) {
        step->SkipIfAskedRemotely();
    }
}

bool TutorialSequenceDynamic::InProgress() const {
    // An empty list satisfies all_of, so without records, as before Setup(), nothing is in
    // progress.
    return model && !std::ranges::all_of(model->steps, &DynamicSequenceStepModel::completed);
}

TutorialStepId TutorialSequenceDynamic::CurrentStepId() const {
    throw Engine::InvalidOperation("The dynamic sequence has no current step.");
}

void TutorialSequenceDynamic::EndStep(TutorialStepId stepId) {
    // Unlike the ordered sequence, this really ends the step, through End() and HandleStepEnd().
    // An id that is not running is ignored.
    if (const Engine::Ref<TutorialStep> step = FindActiveStep(stepId)) {
        step->End();
    }
}

void TutorialSequenceDynamic::SetStepAsCompleted(const TutorialStep& step) {
    DynamicSequenceStepModel* record = model ? model->Find(step.StepId()) : nullptr;
    if (!record) {
        throw Engine::InvalidOperation(Engine::EnumName(step.StepId()) + " is no step of the dynamic sequence.");
    }
    record->completed = true;
}

bool TutorialSequenceDynamic::IsStepComplete(TutorialStepId stepId) const {
    if (!model) {
        return false;
    }
    const DynamicSequenceStepModel* record = model->Find(stepId);
    // Before Setup() every id reads as incomplete; afterwards an id without a record reads as
    // complete.
    return !record || record->completed;
}

bool TutorialSequenceDynamic::IsStepInProgress(TutorialStepId stepId) const {
    return FindActiveStep(stepId) != nullptr;
}

Engine::Ref<TutorialStep> TutorialSequenceDynamic::FindActiveStep(TutorialStepId stepId) const {
    const auto found = std::ranges::find(activeSteps, stepId, &TutorialStep::StepId);
    return found == activeSteps.end() ? nullptr : *found;
}
