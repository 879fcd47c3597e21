#include "tutorial/TutorialStep.h"

#include "app/GameSession.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRemoteSettings.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/ICommandTableTab.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

namespace {

void SetCommandTableUsable(bool isUsable) {
    if (const Engine::Ref<GameSession> session = GameSession::Current()) {
        session->PersistentUI()->CloseableUIManager()->SetHandleBackButton(isUsable);
        for (const auto& tab : session->PersistentUI()->CommandTableUI()->AllTabs()) {
            tab->SetInteractable(isUsable);
        }
    }
}

} // namespace

void TutorialStep::OnStepStart(int savedSubstep, TutorialSequenceId owner) {
    substep = savedSubstep;
    sequenceId = owner;
}

void TutorialStep::End() {
    if (std::exchange(hasEnded, true)) {
        Engine::Log::Error("{}: multiple end attempts denied", Engine::TypeName(typeid(*this)));
        return;
    }
    OnEnd.Raise();
}

void TutorialStep::Skip() {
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
    try {
        OnLeave();
    } catch (const std::exception& error) {
        Engine::Log::Exception("Exception while leaving tutorial step. " + Engine::EnumName(StepId()), error);
    }
    SetActive(false);
    Object().Destroy();
}

void TutorialStep::OnSkip() {
    // WIRE(tutorial): if this step holds the companion, hide it at once.
    End();
}

void TutorialStep::OnLeave() {
    // WIRE(tutorial): with a game session, give the companion back to CompanionController().
}

void TutorialStep::SetSubstep(int newSubstep) {
    substep = newSubstep;
    OnSubstepChange.Raise(substep);
}

void TutorialStep::SetAsEnded() {
    SetSubstep(0);
    GetInParents<TutorialManager>()->SetStepAsCompleted(sequenceId, *this);
}

TutorialCompanionController* TutorialStep::CompanionController() {
    const Engine::Ref<GameSession> session = GameSession::Current();
    return session ? &session->Tutorial()->Companion() : nullptr;
}

void TutorialStep::DisableCommandTableTabs() {
    SetCommandTableUsable(false);
}

void TutorialStep::EnableCommandTableTabs() {
    SetCommandTableUsable(true);
}
