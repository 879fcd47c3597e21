/*
 * Drives the panel that shows one hangar and its leader. A step in the selector reaches
 * ChangeCurrentHangar, which announces the hangar to listeners and then redraws. The panel stores
 * no hangar of its own: it reads the selection back from the collection center, so a listener must
 * have recorded the new hangar there before the redraw. Changes to cards or to assignments lead to
 * the same redraw, which picks the assigned or the unassigned view.
 */
#include "leaders/collection/ActiveSuperWorkerUI.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/SuperWorkerFaceUI.h"
#include "leaders/collection/SuperWorkerSelectedHangar.h"
#include "leaders/collection/WorkerCardFillBar.h"
#include "leaders/detail/SuperWorkerDetailUI.h"
#include "ui/layout/StateViews.h"
#include "ui/widgets/HangarSelectionUI.h"

ENGINE_REGISTER(ActiveSuperWorkerUI);
ENGINE_REGISTER(ActiveSuperWorkerAssignedStateUI);
ENGINE_REGISTER(ActiveSuperWorkerUnassignedStateUI);

void ActiveSuperWorkerAssignedStateUI::Setup(const ISuperWorkerInfo& info) {
    // The address is kept, not a copy: info must stay alive for as long as the unassign action or
    // the detail buttons can be used, since both read it later.
    workerInfo = &info;
    face->Setup(info);
    fillBar->ShowCardsOf(info);
    // The two buttons exclude each other, yet both open the detail screen, as does the background
    // button.
    infoButton->SetActive(!info.IsReadyToUpgrade());
    upgradeButton->SetActive(info.IsReadyToUpgrade());
}

void ActiveSuperWorkerAssignedStateUI::Describe(Engine::Fields& fields) {
    fields("face", face);
    fields("fillBar", fillBar);
    fields("infoButton", infoButton);
    fields("backgroundInfoButton", backgroundInfoButton);
    fields("upgradeButton", upgradeButton);
    fields.Action("UnassignWorker", this, [](auto* panel) {
        GameSession::Current()->SuperWorkerManager().RemoveFromCurrentHangar(panel->workerInfo->Id());
    });
}

void ActiveSuperWorkerAssignedStateUI::OnCreate() {
    for (const auto& button : {infoButton, backgroundInfoButton, upgradeButton}) {
        button->OnClick.Add(this, &ActiveSuperWorkerAssignedStateUI::GoToWorkerInfo);
    }
}

void ActiveSuperWorkerAssignedStateUI::GoToWorkerInfo() {
    CollectionCenterUI::Current().SuperWorkerDetail()->Open(*workerInfo);
}

HangarId ActiveSuperWorkerUI::CurrentHangarId() const {
    return GameSession::Current()->CollectionCenter()->SelectedHangar();
}

Engine::Ref<ActiveSuperWorkerStateUI> ActiveSuperWorkerUI::ActiveState() const {
    return ShownState(states);
}

bool ActiveSuperWorkerUI::HangarSelectionEnabled() const {
    return hangarSelection->IsEnabled();
}

void ActiveSuperWorkerUI::SetHangarSelectionEnabled(bool enabled) {
    hangarSelection->SetEnabled(enabled);
}

void ActiveSuperWorkerUI::Setup() {
    SelfContainedUI::Setup();
    hangarSelection->GoToCurrentElement();
}

void ActiveSuperWorkerUI::ChangeCurrentHangar(HangarId hangarId) {
    // A leader without a hangar brings Invalid here; the selection then stays where it is and no
    // listener is told.
    if (hangarId != HangarId::Invalid) {
        // Raised before the redraw because CollectionCenterUI stores the hangar in the collection
        // center from this event. In the other order UpdateCurrent would read the previous hangar.
        OnHangarChanged.Raise(hangarId);
        UpdateCurrent();
    }
}

void ActiveSuperWorkerUI::Describe(Engine::Fields& fields) {
    fields("hangarSelection", hangarSelection);
    fields("hangarName", hangarName);
}

void ActiveSuperWorkerUI::OnCreate() {
    // The view that is not shown is inactive, so a search of active children alone would miss it.
    states = GetAllInChildren<ActiveSuperWorkerStateUI>(Engine::Search::IncludeInactive);
    hangarSelection->Setup([this] { return CurrentHangarId(); });
    hangarSelection->OnTargetChanged.Add(this, &ActiveSuperWorkerUI::ChangeCurrentHangar);

    // A swipe on the detail screen must not move the selection beneath it.
    SuperWorkerDetailUI& detail = *GetInParents<CollectionCenterUI>()->SuperWorkerDetail();
    detail.OnOpen.Add(this, [this] { SetHangarSelectionEnabled(false); });
    detail.OnClose.Add(this, [this] { SetHangarSelectionEnabled(true); });
}

void ActiveSuperWorkerUI::AddListeners() {
    // Clearing first keeps a second call from subscribing twice and redrawing twice for one
    // change.
    RemoveListeners();
    SuperWorkerManager& leaders = GameSession::Current()->SuperWorkerManager();
    leaders.OnCardsChanged.Add(this, &ActiveSuperWorkerUI::UpdateCurrent);
    leaders.OnSuperWorkerChanged.Add(this, &ActiveSuperWorkerUI::UpdateCurrent);
}

void ActiveSuperWorkerUI::RemoveListeners() {
    // The session may already be gone when the panel is torn down; there is then nothing to
    // unsubscribe from.
    if (const auto session = GameSession::Current()) {
        session->SuperWorkerManager().OnCardsChanged.RemoveAll(this);
        session->SuperWorkerManager().OnSuperWorkerChanged.RemoveAll(this);
    }
}

void ActiveSuperWorkerUI::UpdateCurrent() {
    hangarName->SetupHangar(CurrentHangarId());
    const SuperWorker& leader = GameSession::Current()->SuperWorkerManager().GetSuperWorker(CurrentHangarId());
    // A default leader stands for a hangar with none assigned, so the lookup gives a reference in
    // both cases and no null check is needed.
    if (leader.IsDefault()) {
        ShowState<ActiveSuperWorkerUnassignedStateUI>(states);
    } else {
        ShowState<ActiveSuperWorkerAssignedStateUI>(states).Setup(
            GameSession::Current()->CollectionCenter()->GetSuperWorkerInfo(leader.Id()));
    }
}
