#include "tutorial/companion/TutorialCompanionController.h"

#include "tutorial/TutorialStep.h"
#include "tutorial/companion/TutorialCompanion.h"

TutorialCompanionController::TutorialCompanionController(TutorialCompanion& lent) : companion(lent) {
    OnInstanceAvailable.Add(this, &TutorialCompanionController::ExecuteFromQueue);
    lent.OnSpeechRead.Add(this, &TutorialCompanionController::ExecuteFromQueue);
}

std::optional<TutorialStepId> TutorialCompanionController::User() const {
    const Engine::Ref<TutorialStep> speaker = companion->StepInDialogue();
    return speaker ? speaker->StepId() : owner;
}

Engine::Ref<TutorialCompanion> TutorialCompanionController::TryGetInstance(TutorialStep& caller) {
    if (const auto user = User(); user && user != caller.StepId()) {
        Engine::Log::Warning("Failed to get instance. Currently in use by: {}", Engine::EnumName(*user));
        return nullptr;
    }
    owner = caller.StepId();
    companion->SetStep(caller);
    return companion;
}

Engine::Ref<TutorialCompanion> TutorialCompanionController::TryGetOwnedInstance(const TutorialStep& caller) const {
    return owner == caller.StepId() ? companion : nullptr;
}

void TutorialCompanionController::ScheduleExecution(TutorialStep& caller, Action action, bool holdInstance) {
    if (!TryGetInstance(caller)) {
        executionQueue.push_back({caller, std::move(action), holdInstance});
        return;
    }
    action(*companion);
    if (!holdInstance) {
        FreeInstance(caller);
    }
}

void TutorialCompanionController::UnscheduleExecution(const TutorialStep& caller) {
    std::erase_if(executionQueue, [&](const TutorialCompanionAction& entry) { return entry.caller == &caller; });
}

void TutorialCompanionController::FreeInstance(const TutorialStep& caller) {
    if (TryGetOwnedInstance(caller)) {
        owner.reset();
    }
    if (!InUse()) {
        OnInstanceAvailable.Raise();
    }
}

void TutorialCompanionController::Hide(const TutorialStep& caller, bool instantHide) {
    companion->Hide(caller, instantHide);
}

void TutorialCompanionController::ExecuteFromQueue() {
    // The step that has just got the companion may have further requests waiting behind those of others.
    const auto canRun = [this](const TutorialCompanionAction& entry) {
        return User().value_or(entry.caller->StepId()) == entry.caller->StepId();
    };
    for (auto next = executionQueue.end();
         (next = std::ranges::find_if(executionQueue, canRun)) != executionQueue.end();) {
        TutorialCompanionAction entry = std::move(*next);
        executionQueue.erase(next);
        ScheduleExecution(*entry.caller, std::move(entry.action), entry.holdInstance);
    }
}
