/*
 * Chooses which child state object presents a leader's card and forwards selection to it. Setup
 * picks the state type from the leader's situation and keeps the card folded or unfolded as it
 * was. OnCreate has to gather the states first, and it relays their selection events through the
 * card's own event.
 */
#include "leaders/collection/WorkerCollectionCard.h"

#include "ui/layout/StateViews.h"

ENGINE_REGISTER(WorkerCollectionCard);

Engine::Ref<WorkerCollectionCardState> WorkerCollectionCard::CurrentState() const {
    return ShownState(states);
}

bool WorkerCollectionCard::IsCurrentStateSelected() const {
    const auto state = CurrentState();
    return state && state->IsSelected();
}

template <class Folded, class Unfolded>
void WorkerCollectionCard::ChangeState() {
    // Read before ShowState swaps the look: a selected card whose leader becomes assigned goes
    // from UnassignedSelected to AssignedSelected. With no state shown yet, the card counts as
    // folded.
    if (IsCurrentStateSelected()) {
        ShowState<Unfolded>(states).Setup(*workerInfo);
    } else {
        ShowState<Folded>(states).Setup(*workerInfo);
    }
}

void WorkerCollectionCard::Setup(const ISuperWorkerInfo& info) {
    workerInfo = &info;
    if (SuperWorkerView::IsAssigned(info)) {
        ChangeState<WorkerCollectionCardStateAssigned, WorkerCollectionCardStateAssignedSelected>();
    } else if (SuperWorkerView::IsUnassigned(info)) {
        ChangeState<WorkerCollectionCardStateUnassigned, WorkerCollectionCardStateUnassignedSelected>();
    } else if (SuperWorkerView::IsUnavailable(info)) {
        // With one type given, both branches show the same folded look, so a selected card loses
        // its selection here.
        ChangeState<WorkerCollectionCardStateUnavailable>();
    } else {
        ChangeState<WorkerCollectionCardStateLocked, WorkerCollectionCardStateLockedSelected>();
    }
}

void WorkerCollectionCard::SelectCard() {
    if (const auto state = CurrentState()) {
        state->SelectCard();
    }
}

void WorkerCollectionCard::DeselectCard() {
    if (const auto state = CurrentState()) {
        state->DeselectCard();
    }
}

void WorkerCollectionCard::OnCreate() {
    states = GetAllInChildren<WorkerCollectionCardState>(Engine::Search::IncludeInactive);
    for (const auto& state : states) {
        // Hides every look, so CurrentState stays null until Setup shows one.
        state->SetActive(false);
        state->OnCardSelected.Add(this, [this](const std::string& id) { OnCardSelected.Raise(id); });
    }
}
