/*
 * Connects the leader's talk to the speech bubble. A change of the hangar's leader switches the
 * talking component on or off, and each state that the machine reports either opens the bubble
 * with its short form or hides it. The long text follows when the talking state announces a change
 * of its sub-state.
 */
#include "leaders/avatar/SuperWorkerUI.h"

#include "app/SpaceCenterSession.h"
#include "leaders/SuperWorker.h"
#include "leaders/avatar/SuperWorkerActor.h"
#include "leaders/avatar/SuperWorkerBoostButtonUI.h"
#include "leaders/avatar/SuperWorkerTriviaDialogBoxUI.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(SuperWorkerTriviaUI);
ENGINE_REGISTER(SuperWorkerUI);

void SuperWorkerTriviaUI::Describe(Engine::Fields& fields) {
    fields("dialogUI", dialogUI);
}

void SuperWorkerTriviaUI::OnCreate() {
    SpaceCenterSession& hangar = *SpaceCenterSession::Current();
    Get<WorldAnchor>()->SetPivot(hangar.SuperWorkerActor()->DialogBoxPivot());
    stateMachine.OnStateChange.Add(this, &SuperWorkerTriviaUI::OnStateChange);
    hangar.OnSuperWorkerChanged.Add(this, &SuperWorkerTriviaUI::OnWorkerChanged);
    // The subscription covers later changes, so the leader already in place is applied by hand; a
    // default leader switches the component off right here.
    OnWorkerChanged(hangar.SuperWorker());
}

void SuperWorkerTriviaUI::OnWorkerChanged(const SuperWorker& leader) {
    SetActive(!leader.IsDefault());
}

void SuperWorkerTriviaUI::OnStateChange(SuperWorkerActorBaseState& state) {
    auto* const talk = dynamic_cast<SuperWorkerActorTriviaState*>(&state);
    if (!talk) {
        dialogUI->Hide();
        return;
    }
    dialogUI->ShowShortText();
    talk->OnSubStateChange.Add(this, [this](const SuperWorkerActorTriviaState& unfolded) {
        dialogUI->ShowLongtext(unfolded.CurrentText().LongText());
    });
}

void SuperWorkerUI::Describe(Engine::Fields& fields) {
    fields("triviaUI", triviaUI);
    fields("boostButtonUI", boostButtonUI);
}
