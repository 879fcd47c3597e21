/*
 * Finds the tutorial's sequences among its children, hands each its saved progress, and passes
 * questions and commands about steps on to the right one. OnCreate must run before the other
 * methods, since it collects the sequences, the dynamic one and the companion that they use.
 * Almost every call goes through GetSequence, which turns an id into a sequence or throws.
 */
#include "tutorial/TutorialManager.h"

#include "services/remote/RemoteSettings.h"
#include "tutorial/TutorialModel.h"
#include "tutorial/TutorialRemoteSettings.h"
#include "tutorial/TutorialSequence.h"
#include "tutorial/TutorialSequenceDynamic.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "tutorial/companion/TutorialCompanionController.h"

ENGINE_REGISTER(TutorialManager);

void TutorialManager::OnCreate() {
    sequences = GetAllInChildren<TutorialSequence>();
    for (const auto& sequence : sequences) {
        // The end of a sequence is raised again as the manager's own event, so that listeners need
        // not know the single sequences.
        sequence->OnTutorialSequenceEnd.Add(this, [this](TutorialSequenceId id) { OnTutorialSequenceEnd.Raise(id); });
    }
    dynamicSequence = GetInChildren<TutorialSequenceDynamic>();
    companion = std::make_shared<TutorialCompanionController>(*GetInChildren<TutorialCompanion>());
}

void TutorialManager::Setup(TutorialModel& model) {
    for (const auto& sequence : sequences) {
        // The model is asked by the sequence's own id, so the order of the children does not
        // matter for the saved progress.
        Engine::Guard("TutorialSequence::Setup", [&] { sequence->Setup(model.SequenceOf(sequence->SequenceId())); });
    }
    dynamicSequence->Setup(model.dynamicSequence);
}

bool TutorialManager::InProgress(TutorialSequenceId sequenceId) const {
    return GetSequence(sequenceId).InProgress();
}

bool TutorialManager::InProgress(TutorialSequenceId sequenceId, TutorialStepId stepId) const {
    return GetSequence(sequenceId).IsStepInProgress(stepId);
}

bool TutorialManager::IsStepComplete(TutorialSequenceId sequenceId, TutorialStepId stepId) const {
    return GetSequence(sequenceId).IsStepComplete(stepId);
}

bool TutorialManager::WasStepTriggered(TutorialSequenceId sequenceId, TutorialStepId stepId) const {
    return GetSequence(sequenceId).WasStepTriggered(stepId);
}

void TutorialManager::SetStepAsCompleted(TutorialSequenceId sequenceId, const TutorialStep& step) {
    GetSequence(sequenceId).SetStepAsCompleted(step);
}

void TutorialManager::EndStep(TutorialSequenceId sequenceId, TutorialStepId stepId) {
    GetSequence(sequenceId).EndStep(stepId);
}

ITutorialSequence& TutorialManager::GetSequence(TutorialSequenceId sequenceId) const {
    // The dynamic sequence is held apart from the list and has to be answered first, as the search
    // below covers the list alone.
    if (sequenceId == TutorialSequenceId::Dynamic) {
        return *dynamicSequence;
    }
    // No match and a double match both throw, so two children with the same id show up at the
    // first lookup instead of one quietly hiding the other. After this check the find below cannot
    // miss.
    if (std::ranges::count(sequences, sequenceId, &TutorialSequence::SequenceId) != 1) {
        throw Engine::InvalidOperation("There is not exactly one tutorial sequence " + Engine::EnumName(sequenceId));
    }
    return **std::ranges::find(sequences, sequenceId, &TutorialSequence::SequenceId);
}

TutorialCompanionController& TutorialManager::Companion() const {
    return *companion;
}

// Null means either that there are no remote settings or that they have no entry for this step, so
// callers need their own defaults. The result points into the settings' entries and must not be
// kept beyond them.
const TutorialRemoteSettings* TutorialManager::TryGetSettings(TutorialStepId stepId) {
    const auto settings = RemoteSettings::Tutorial::TutorialSettings.Value();
    if (!settings) {
        return nullptr;
    }
    // If a step is listed twice, its first entry counts.
    const auto found = std::ranges::find(settings->entries, stepId, &TutorialRemoteSettings::Step);
    return found == settings->entries.end() ? nullptr : &*found;
}
