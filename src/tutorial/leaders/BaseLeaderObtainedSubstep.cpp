/*
 * Runs one stretch of a leader tutorial for the step that owns it. Start stores the owner and
 * hands control to the derived class, whose speech and progress calls are passed on to that owner.
 * Ending goes through the owner too: it calls Stop, which drops the listeners, routines, hand and
 * locks before the derived Cleanup runs. Except for End, the forwarding calls use the owner
 * unchecked, so they belong only between Start and Stop.
 */
#include "tutorial/leaders/BaseLeaderObtainedSubstep.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "leaders/CollectionCenter.h"
#include "leaders/collection/ActiveSuperWorkerUI.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/WorkerCollectionCardStates.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/leaders/LeaderTutorialSteps.h"
#include "ui/hud/OpenSettingsButton.h"

using namespace Stage;

void BaseLeaderObtainedSubstep::Describe(Engine::Fields& fields) {
    fields("tutorialHand", tutorialHand);
}

void BaseLeaderObtainedSubstep::OnRemove() {
    // The lock is static and would outlive a substep that is removed without a Stop.
    WorkerCollectionCardState::SelectionLocked = false;
}

void BaseLeaderObtainedSubstep::Start(LeaderTutorialStep& owner) {
    parent = owner;
    OnSubstepStart();
}

void BaseLeaderObtainedSubstep::Stop() {
    parent = nullptr;
    listen.Stop();
    StopAllRoutines();
    tutorialHand->Hide();
    WorkerCollectionCardState::SelectionLocked = false;
    // A substep that never disabled the buttons leaves them as it found them.
    if (areButtonsDisabled) {
        SetButtonsEnabled(true);
    }
    Cleanup();
}

void BaseLeaderObtainedSubstep::SetAsEnded() {
    parent->OnSubstepSetAsEnded();
}

void BaseLeaderObtainedSubstep::End() {
    if (parent) {
        parent->OnSubstepEnd();
    }
}

void BaseLeaderObtainedSubstep::SayAndEnd(std::string speechTerm) {
    parent->Say(std::move(speechTerm), [this] { End(); });
}

void BaseLeaderObtainedSubstep::Say(std::string speechTerm) {
    parent->Say(std::move(speechTerm));
}

void BaseLeaderObtainedSubstep::SayOverLootBox(std::string speechTerm) {
    parent->SayOverLootBox(std::move(speechTerm));
}

void BaseLeaderObtainedSubstep::AfterResults(std::function<void()> then) {
    parent->AfterResults(std::move(then));
}

void BaseLeaderObtainedSubstep::SetButtonsEnabled(bool enabled) {
    areButtonsDisabled = !enabled;
    SetTabsInteractable(enabled);
    SetBackKeyEnabled(enabled);
    Hud().OpenSettingsButton()->SetInteractable(enabled);
    LaunchButton().SetInteractable(enabled);
    // The collection's own controls are switched only while it has a screen.
    if (const auto collection = Session().CollectionCenter()->CollectionCenterUI()) {
        collection->Scroll()->SetEnabled(enabled);
        collection->ActiveSuperWorkerUI()->SetHangarSelectionEnabled(enabled);
    }
}
