/*
 * Implements the looks of a leader's card and the buttons on them. A tap on a folded look raises
 * OnCardSelected and passes the leader to the partner state; on an unfolded look the same tap goes
 * to DeselectCard, which swaps back. Each Setup override calls its base first, because that stores
 * the workerInfo which the button handlers read later. Hangar changes go to the
 * SuperWorkerManager, level-ups to the CollectionCenterUI.
 */
#include "leaders/collection/WorkerCollectionCardStates.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/ConfirmWorkerReplacePopupUI.h"
#include "leaders/collection/SuperWorkerFaceUI.h"
#include "leaders/collection/WorkerCardFillBar.h"
#include "leaders/detail/SuperWorkerDetailUI.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(WorkerCollectionCardStateAssigned);
ENGINE_REGISTER(WorkerCollectionCardStateAssignedSelected);
ENGINE_REGISTER(WorkerCollectionCardStateLocked);
ENGINE_REGISTER(WorkerCollectionCardStateLockedSelected);
ENGINE_REGISTER(WorkerCollectionCardStateUnassigned);
ENGINE_REGISTER(WorkerCollectionCardStateUnassignedSelected);
ENGINE_REGISTER(WorkerCollectionCardStateUnavailable);

namespace {

HangarId SelectedHangar() {
    return GameSession::Current()->CollectionCenter()->SelectedHangar();
}

} // namespace

void WorkerCollectionCardState::Setup(const ISuperWorkerInfo& info) {
    workerInfo = &info;
    face->Setup(info);
    if (fillBar) {
        fillBar->ShowCardsOf(info);
    }
    if (hangarNameText) {
        hangarNameText->SetText(HangarIdExtensions::ToLocalizedName(info.CurrentHangar()));
    }
}

void WorkerCollectionCardState::SelectCard() {
    // Leaves before the event is raised, so listeners hear nothing of a tap that has no effect.
    if (SelectionLocked) {
        return;
    }
    // Listeners run while this folded look is still the shown one; the swap follows.
    OnCardSelected.Raise(workerInfo->Id());
    // Needs a partner, although the field is optional. The Unavailable look never gets here, since
    // its SelectCard does nothing.
    ChangeState(*partner);
    PlaySound(&SoundEffectsManager::Woosh);
}

void WorkerCollectionCardState::DeselectCard() {
    // The partner of a folded look is the unfolded one, so without the IsSelected test this call
    // would open a folded card instead of leaving it alone.
    if (IsSelected() && !SelectionLocked) {
        ChangeState(*partner);
    }
}

void WorkerCollectionCardState::Describe(Engine::Fields& fields) {
    fields("face", face);
    fields.Optional("partner", partner);
    fields.Optional("fillBar", fillBar);
    fields.Optional("hangarNameText", hangarNameText);
}

void WorkerCollectionCardState::OnCreate() {
    // The call is virtual: on an unfolded look the same click runs the override that folds the
    // card.
    Get<Engine::Button>()->OnClick.Add(this, &WorkerCollectionCardState::SelectCard);
}

void WorkerCollectionCardState::ChangeState(WorkerCollectionCardState& newState) {
    SetActive(false);
    // The partner may never have been set up, or may hold older data, so it gets the leader before
    // it becomes visible.
    newState.Setup(*workerInfo);
    newState.SetActive(true);
}

void WorkerCollectionCardStateUnassigned::Setup(const ISuperWorkerInfo& info) {
    WorkerCollectionCardState::Setup(info);
    badge->SetActive(info.IsNew());
}

void WorkerCollectionCardStateUnassigned::SelectCard() {
    WorkerCollectionCardState::SelectCard();
    // The badge is not touched here. Folding the card back runs Setup again, which reads the
    // cleared flag and hides it.
    workerInfo->ActiveWorker()->SetIsNew(false);
}

void WorkerCollectionCardStateUnassigned::Describe(Engine::Fields& fields) {
    WorkerCollectionCardState::Describe(fields);
    fields("badge", badge);
}

void WorkerCollectionCardStateUnavailable::Setup(const ISuperWorkerInfo& info) {
    WorkerCollectionCardState::Setup(info);
    // If the next hangar is B, a leader from B shows its face, while one from C gets the
    // silhouette and the question mark.
    const bool isHidden = GameSession::Current()->NextHangar() != info.HangarId();
    hiddenQuestionMark->SetActive(isHidden);
    if (isHidden) {
        // Has to follow the base Setup, which has just filled in the full face.
        face->SetupSilhouette(info);
    }
}

void WorkerCollectionCardStateUnavailable::Describe(Engine::Fields& fields) {
    WorkerCollectionCardState::Describe(fields);
    fields("hiddenQuestionMark", hiddenQuestionMark);
}

void SelectedCardState::Describe(Engine::Fields& fields) {
    WorkerCollectionCardState::Describe(fields);
    fields("infoButton", infoButton);
}

void SelectedCardState::OnCreate() {
    // The base call connects the tap on the card itself; without it the unfolded card could not be
    // folded by tapping.
    WorkerCollectionCardState::OnCreate();
    infoButton->OnClick.Add(this, &SelectedCardState::GoToWorkerInfo);
}

void SelectedCardState::GoToWorkerInfo() {
    CollectionCenterUI::Current().SuperWorkerDetail()->Open(*workerInfo);
}

void WorkerCollectionCardStateLockedSelected::Setup(const ISuperWorkerInfo& info) {
    SelectedCardState::Setup(info);
    // Exactly one of the two buttons shows: info while cards are missing, unlock once they are
    // complete.
    infoButton->SetActive(!info.IsComplete());
    unlockButton->SetActive(info.IsComplete());
}

void WorkerCollectionCardStateLockedSelected::Describe(Engine::Fields& fields) {
    SelectedCardState::Describe(fields);
    fields("unlockButton", unlockButton);
}

void WorkerCollectionCardStateLockedSelected::OnCreate() {
    SelectedCardState::OnCreate();
    // The leader is read at the click, so this one handler serves whichever leader Setup stored
    // last.
    unlockButton->OnClick.Add(this, [this] { CollectionCenterUI::Current().LevelUp(*workerInfo); });
}

void IInfoBrowsableSelectedCardState::Setup(const ISuperWorkerInfo& info) {
    SelectedCardState::Setup(info);
    // The two buttons exclude each other, so this Setup has to run again when the leader becomes
    // ready to upgrade.
    infoButton->SetActive(!info.IsReadyToUpgrade());
    upgradeButton->SetActive(info.IsReadyToUpgrade());
}

void IInfoBrowsableSelectedCardState::Describe(Engine::Fields& fields) {
    SelectedCardState::Describe(fields);
    fields("upgradeButton", upgradeButton);
    fields("assignButton", assignButton);
}

void IInfoBrowsableSelectedCardState::OnCreate() {
    SelectedCardState::OnCreate();
    upgradeButton->OnClick.Add(this, &IInfoBrowsableSelectedCardState::GoToWorkerInfo);
    // Also a virtual call: an unassigned leader goes straight to Assign, while the assigned look
    // first checks for a leader to replace.
    assignButton->OnClick.Add(this, &IInfoBrowsableSelectedCardState::PromptAssign);
}

// Reads the selected hangar when it runs, which after a prompt is the moment of the answer.
void IInfoBrowsableSelectedCardState::Assign() {
    GameSession::Current()->SuperWorkerManager().ChangeHangar(workerInfo->Id(), SelectedHangar());
    PlaySound(&SoundEffectsManager::BuildComplete);
}

void WorkerCollectionCardStateAssignedSelected::Setup(const ISuperWorkerInfo& info) {
    IInfoBrowsableSelectedCardState::Setup(info);
    // For a leader working in hangar A, the card offers unassign while A is selected, and assign
    // while B is selected.
    const bool isHere = info.CurrentHangar() == SelectedHangar();
    unassignButton->SetActive(isHere);
    AssignButton()->SetActive(!isHere);
}

void WorkerCollectionCardStateAssignedSelected::Describe(Engine::Fields& fields) {
    IInfoBrowsableSelectedCardState::Describe(fields);
    fields("unassignButton", unassignButton);
}

void WorkerCollectionCardStateAssignedSelected::OnCreate() {
    IInfoBrowsableSelectedCardState::OnCreate();
    unassignButton->OnClick.Add(this, &WorkerCollectionCardStateAssignedSelected::Unassign);
}

void WorkerCollectionCardStateAssignedSelected::PromptAssign() {
    const SuperWorkerView incumbent(GameSession::Current()->SuperWorkerManager().GetSuperWorker(SelectedHangar()));
    if (incumbent.IsDefault()) {
        Assign();
        return;
    }
    // The answer comes later, so the callback is bound to this state, whose workerInfo Assign
    // reads.
    CollectionCenterUI::Current().ConfirmReplacePopup()->Setup(incumbent.Name(), workerInfo->Name(),
                                                               Engine::WhileAlive(this, [this] { Assign(); }));
}

// Like Assign, this changes the manager's data but does not redraw the card; that takes another
// Setup of the card.
void WorkerCollectionCardStateAssignedSelected::Unassign() {
    GameSession::Current()->SuperWorkerManager().RemoveFromCurrentHangar(workerInfo->Id());
    PlaySound(&SoundEffectsManager::Woosh);
}
