/*
 * Decides by step id who may use the companion. A request that cannot be served waits in a queue.
 * Both a returned companion and a finished speech call ExecuteFromQueue, which serves the front
 * entry and, by freeing the companion, sets off the next. With the queue empty and no owner,
 * bubbles that were cut short get their turn.
 */
#include "tutorial/companion/TutorialCompanionController.h"

#include "tutorial/TutorialStep.h"
#include "tutorial/companion/TutorialCompanion.h"

namespace {

void WarnInUse(TutorialStepId user) {
    Engine::Log::Warning("Failed to get instance. Currently in use by: {}", Engine::EnumName(user));
}

} // namespace

TutorialCompanionController::TutorialCompanionController(TutorialCompanion& lent) : companion(lent) {
    OnInstanceAvailable.Add(this, &TutorialCompanionController::ExecuteFromQueue);
    lent.OnSpeechRead.Add(this, &TutorialCompanionController::ExecuteFromQueue);
    Engine::Spawn(*this, SayAgainWhenFree());
}

Engine::Routine TutorialCompanionController::SayAgainWhenFree() {
    while (true) {
        co_await Engine::NextFrame();
        if (!owner) {
            companion->SayAgainWhatWasCut();
        }
    }
}

Engine::Ref<TutorialCompanion> TutorialCompanionController::TryGetInstance(TutorialStep& caller) {
    // A step with the owner's id passes even if it is another object, and becomes the borrower.
    if (owner && owner != caller.StepId()) {
        WarnInUse(*owner);
        return nullptr;
    }
    owner = caller.StepId();
    companion->SetStep(caller);
    return companion;
}

Engine::Ref<TutorialCompanion> TutorialCompanionController::TryGetOwnedInstance(const TutorialStep& caller) const {
    return owner == caller.StepId() ? companion : nullptr;
}

bool TutorialCompanionController::IsDialogueStanding() const {
    const Engine::Ref<TutorialStep> speaker = companion->StepInDialogue();
    // Also true when nobody holds the companion, since an id never equals an empty owner.
    return speaker && speaker->StepId() != owner;
}

Engine::Ref<TutorialCompanion> TutorialCompanionController::Lend(TutorialStep& caller) {
    if (const Engine::Ref<TutorialStep> speaker = companion->StepInDialogue();
        speaker && speaker->StepId() != caller.StepId()) {
        WarnInUse(speaker->StepId());
        return nullptr;
    }
    return TryGetInstance(caller);
}

void TutorialCompanionController::ScheduleExecution(TutorialStep& caller, Action action, bool holdInstance) {
    if (!Lend(caller)) {
        executionQueue.push_back({caller, std::move(action)});
        return;
    }
    (*action)(*companion);
    if (!holdInstance) {
        FreeInstance(caller);
    }
}

void TutorialCompanionController::UnscheduleExecution(const TutorialStep& caller, const Action& action) {
    const auto found = std::ranges::find_if(executionQueue, [&](const TutorialCompanionAction& entry) {
        return entry.caller == &caller && entry.action == action;
    });
    if (found != executionQueue.end()) {
        executionQueue.erase(found);
    }
}

void TutorialCompanionController::FreeInstance(const TutorialStep& caller) {
    if (TryGetOwnedInstance(caller)) {
        // Cleared before the event, whose listener lends the companion again and could otherwise
        // find it in use.
        owner.reset();
        OnInstanceAvailable.Raise();
    }
}

void TutorialCompanionController::Hide(const TutorialStep& caller, bool instantHide) {
    companion->Hide(caller, instantHide);
    if (!owner) {
        companion->SayAgainWhatWasCut();
    }
}

void TutorialCompanionController::ExecuteFromQueue() {
    if (executionQueue.empty()) {
        if (!owner) {
            companion->SayAgainWhatWasCut();
        }
        return;
    }
    // A front entry that cannot be served stays where it is and holds back those behind it, which
    // keeps the order.
    if (!Lend(*executionQueue.front().caller)) {
        return;
    }
    const TutorialCompanionAction entry = std::move(executionQueue.front());
    // Removed before the action runs, so that a nested call of this method does not run the same
    // entry again.
    executionQueue.pop_front();
    (*entry.action)(*companion);
    // Which runs the next one in turn.
    FreeInstance(*entry.caller);
}
