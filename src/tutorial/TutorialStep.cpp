/*
 * Carries a tutorial step from start to removal and gives it the tools to speak through the shared
 * companion. End() and Skip() only set flags and raise OnEnd; the owning sequence answers by
 * calling Dismiss(), which does the cleaning up. Speech goes through ScheduleCompanion(), which
 * queues an action with the controller and remembers it, so that a leaving step can withdraw what
 * has not run. Substep changes travel by event to the sequence, which writes them to the save.
 */
#include "tutorial/TutorialStep.h"

#include "inventory/opening/LootBoxManager.h"
#include "missions/results/EndGameUI.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRemoteSettings.h"
#include "tutorial/TutorialUtils.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "tutorial/companion/TutorialCompanionController.h"

void TutorialStep::OnStepStart(int savedSubstep, TutorialSequenceId owner) {
    // Set directly rather than through SetSubstep(), since the value comes from the save and needs
    // no event.
    substep = savedSubstep;
    sequenceId = owner;
}

void TutorialStep::End() {
    // The flag is set before OnEnd is raised, so a second End() from inside a handler is refused
    // too.
    if (std::exchange(hasEnded, true)) {
        Engine::Log::Error("{}: multiple end attempts denied", Engine::TypeName(typeid(*this)));
        return;
    }
    OnEnd.Raise();
}

void TutorialStep::Skip() {
    // Marked before OnSkip() runs, so an override that puts the skip off can still find it through
    // Skipped().
    if (!hasEnded && !std::exchange(isSkipped, true)) {
        OnSkip();
    }
}

void TutorialStep::SkipIfAskedRemotely() {
    if (const TutorialRemoteSettings* settings = TutorialManager::TryGetSettings(StepId());
        settings && settings->skip) {
        Skip();
    }
}

void TutorialStep::Dismiss() {
    // Stopped first, so that no game event reaches the step while it is leaving.
    listen.Stop();
    // A step dismissed without having ended, as when its sequence is removed, skips this part and
    // is only switched off and destroyed.
    if (hasEnded) {
        // The dialogue puts the back key as it found it, so it goes before the step's own word on that, and whoever
        // speaks next comes after.
        UnscheduleCompanion();
        HideCompanion();
        // An exception from OnLeave() must not keep the companion from being freed or the object
        // from being destroyed.
        try {
            OnLeave();
        } catch (const std::exception& error) {
            Engine::Log::Exception("Exception while leaving tutorial step. " + Engine::EnumName(StepId()), error);
        }
        FreeCompanion();
    }
    SetActive(false);
    Object().Destroy();
}

void TutorialStep::OnSkip() {
    CompanionController().Hide(*this, true);
    End();
}

void TutorialStep::SetSubstep(int newSubstep) {
    substep = newSubstep;
    OnSubstepChange.Raise(substep);
}

void TutorialStep::SetAsEnded() {
    // The saved substep belongs to whichever step runs after a restart. For position 3 at substep
    // 2 the save now reads 3 done, substep 0, so a restart begins position 4 afresh. This step
    // runs on until End().
    SetSubstep(0);
    GetInParents<TutorialManager>()->SetStepAsCompleted(sequenceId, *this);
}

TutorialCompanionController& TutorialStep::CompanionController() const {
    return GetInParents<TutorialManager>()->Companion();
}

void TutorialStep::ScheduleCompanion(CompanionAction action, bool holdInstance) {
    // Requests that nobody holds any more are dropped here, so the list does not grow with every
    // speech.
    std::erase_if(companionRequests, &std::weak_ptr<const CompanionAction>::expired);
    const auto request = std::make_shared<const CompanionAction>(std::move(action));
    // Remembered before it is handed over, because the action may end the step, and Dismiss() then
    // goes through this list.
    companionRequests.push_back(request);
    CompanionController().ScheduleExecution(*this, request, holdInstance);
}

void TutorialStep::UnscheduleCompanion() {
    // The list is emptied before the loop, so nothing called from it can change what is being
    // walked. A failed lock means the request is already gone.
    for (const auto& request : std::exchange(companionRequests, {})) {
        if (const auto queued = request.lock()) {
            CompanionController().UnscheduleExecution(*this, queued);
        }
    }
}

void TutorialStep::HoldCompanion(CompanionAction action) {
    ScheduleCompanion(std::move(action), true);
}

void TutorialStep::BorrowCompanion(CompanionAction action) {
    ScheduleCompanion(std::move(action), false);
}

void TutorialStep::Say(std::string speechTerm, Callback then) {
    HoldCompanion([speechTerm = std::move(speechTerm), then = std::move(then)](TutorialCompanion& companion) {
        companion.ShowBig(speechTerm, then);
    });
}

void TutorialStep::SayOverLootBox(std::string speechTerm) {
    HoldCompanion([speechTerm = std::move(speechTerm)](TutorialCompanion& companion) {
        companion.ShowBig(speechTerm, LootBoxManager::CloseLootBoxScene, false);
    });
}

void TutorialStep::Hint(CompanionAnchor anchor, std::string speechTerm, Callback then) {
    BorrowCompanion([anchor, speechTerm = std::move(speechTerm), then = std::move(then)](TutorialCompanion& companion) {
        companion.ShowSmall(anchor, speechTerm, then);
    });
}

void TutorialStep::SpeakInHangar(CompanionAction action) {
    // The step and the action are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while the captures would die with this temporary lambda.
    StartRoutine([](TutorialStep& step, CompanionAction speak) -> Engine::Routine {
        co_await Engine::Until([&step] { return Stage::IsHangarInView() && step.IsCompanionFree(); });
        step.BorrowCompanion([speak = std::move(speak)](TutorialCompanion& companion) {
            // Set before the action speaks, so the condition is in place when the bubble appears.
            companion.SetShownWhile(Stage::IsHangarInView);
            speak(companion);
        });
    }(*this, std::move(action)));
}

void TutorialStep::HideCompanion() {
    CompanionController().Hide(*this, false);
}

void TutorialStep::FreeCompanion() {
    CompanionController().FreeInstance(*this);
}

bool TutorialStep::IsCompanionFree() const {
    // Both are asked, because a dialogue can still stand after its step has given the companion
    // back.
    return !CompanionController().InUse() && !CompanionController().IsDialogueStanding();
}

void TutorialStep::DisableCommandTableTabs() {
    Stage::SetBackKeyEnabled(false);
    Stage::SetTabsInteractable(false);
}

void TutorialStep::EnableCommandTableTabs() {
    Stage::SetBackKeyEnabled(true);
    Stage::SetTabsInteractable(true);
}

void TutorialStep::ShowWhereCoinsComeFrom() {
    listen.On(Stage::Coins().OnEarnSilent, TutorialUtils::ShowMoneyEarnedFeedback);
}

void TutorialStep::AfterResults(Callback then) {
    const Engine::Ref<EndGameUI> results = Stage::Session().EndGameUI();
    // The screen is captured so that the handler can ask it whether it was really closed.
    listen.Once(results->OnClose, [results, then = std::move(then)] {
        // The screen also reports a close when the whole session goes down around it.
        if (!results->IsActiveSelf()) {
            then();
        }
    });
}

void TutorialStep::OnUniverseMap(Callback then) {
    // A map still opening does not count as open, so the callback then waits for the event.
    if (Stage::Map().IsOpen() && !Stage::Map().IsOpening()) {
        then();
    } else {
        // Subscribed before Open(), in case the map reports itself open within that call.
        listen.Once(Stage::Map().OnUniverseMapOpen, std::move(then));
        Stage::Map().Open();
    }
}
