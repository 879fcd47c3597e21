/*
 * Names the fields under which the tutorial's progress is saved, and finds the record of a
 * sequence or step. The lookups hand out references into the deques, and running sequences keep
 * writing through them, so a record may be appended at the back but not removed while a sequence
 * runs.
 */
#include "tutorial/TutorialModel.h"

#include "engine/core/Format.h"

std::string TutorialSequenceModel::ToString() const {
    return Engine::Format("Id={0}, step={1}, substep={2}, completed={3}", static_cast<int>(sequenceId),
                          lastCompletedStep, currentSubStep, completed);
}

void TutorialSequenceModel::Describe(Engine::Fields& fields) {
    fields("sequenceId", sequenceId);
    // The saved name differs from the member: a stored 2 means position 2 is done, and
    // CurrentStep() gives 3.
    fields("currentStep", lastCompletedStep);
    fields("currentSubStep", currentSubStep);
    fields("completed", completed);
}

void DynamicSequenceStepModel::Describe(Engine::Fields& fields) {
    fields("stepId", stepId);
    fields("substep", substep);
    fields("completed", completed);
}

DynamicSequenceStepModel* TutorialDynamicSequenceModel::Find(TutorialStepId stepId) {
    const auto found = std::ranges::find(steps, stepId, &DynamicSequenceStepModel::stepId);
    return found == steps.end() ? nullptr : &*found;
}

void TutorialDynamicSequenceModel::Describe(Engine::Fields& fields) {
    fields("steps", steps);
}

TutorialSequenceModel& TutorialModel::SequenceOf(TutorialSequenceId sequenceId) {
    const auto found = std::ranges::find(sequences, sequenceId, &TutorialSequenceModel::sequenceId);
    // Appending to a deque leaves references handed out earlier valid.
    return found != sequences.end() ? *found : sequences.emplace_back(TutorialSequenceModel{.sequenceId = sequenceId});
}

void TutorialModel::Describe(Engine::Fields& fields) {
    fields("sequences", sequences);
    fields("dynamicSequence", dynamicSequence);
}
