/*
 * Opens the detail screen for one leader and keeps it current. Open disables the collection's
 * canvas, activates this screen and passes the leader to the head state and the sections. While
 * the screen is active, a card change runs Open again; closing restores the canvas and ends the
 * subscription.
 */
#include "leaders/detail/SuperWorkerDetailUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/databases/HangarDatabases.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "leaders/collection/CollectionCenterUI.h"
#include "leaders/collection/SuperWorkerSelectedHangar.h"
#include "leaders/detail/SuperWorkerDetailSections.h"
#include "ui/layout/StateViews.h"
#include "ui/transitions/SceneTransitionsUI.h"

ENGINE_REGISTER(SuperWorkerDetailUI);

void SuperWorkerDetailUI::Open(const ISuperWorkerInfo& info) {
    // Tested before SetActive below, so the fade plays on opening but not when a card change
    // refreshes the open screen.
    if (!IsActiveAndEnabled()) {
        GameSession::Current()->SceneTransition()->FadeOut();
    }
    workerInfo = &info;
    CollectionCenterUI::Current().Canvas()->SetEnabled(false);
    SetActive(true);

    titleText->SetText(info.Name());
    hangarName->SetupSelectedHangar(info);
    // The background is looked up by the current hangar, so this is limited to leaders that are
    // assigned to one.
    if (SuperWorkerView::IsAssigned(info)) {
        hangarBackground->SetSprite(HangarBackgroundDatabase::Instance().GetById(info.CurrentHangar()).background);
    }
    ShowStateFor(info).Setup(info);
    // Cleared only after the state's Setup, which therefore still sees the leader as new.
    if (info.IsNew()) {
        info.ActiveWorker()->SetIsNew(false);
    }

    activeSkillUI->Setup(info);
    passiveSkillUI->Setup(info);
    teamUI->Setup(info.WorkerTeam());
    ResetScrollPosition();
}

void SuperWorkerDetailUI::ResetScrollPosition() {
    // Returns to the top and keeps the horizontal position.
    scrollContent->SetAnchoredPosition({scrollContent->AnchoredPosition().x, 0});
}

void SuperWorkerDetailUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("scrollContent", scrollContent);
    fields("titleText", titleText);
    fields("hangarBackground", hangarBackground);
    fields("hangarName", hangarName);
    fields("activeSkillUI", activeSkillUI);
    fields("passiveSkillUI", passiveSkillUI);
    fields("teamUI", teamUI);
}

void SuperWorkerDetailUI::OnActivate() {
    CloseableUI::OnActivate();
    GameSession::Current()->SuperWorkerManager().OnCardsChanged.Add(this, [this](const SuperWorker& leader) {
        // Open keeps the address of what it is given, so it gets the collection center's info for
        // this id.
        Open(GameSession::Current()->CollectionCenter()->GetSuperWorkerInfo(leader.Id()));
    });
}

void SuperWorkerDetailUI::OnDeactivate() {
    // Without a session, there is nothing to restore or unsubscribe from.
    if (const auto session = GameSession::Current()) {
        session->SceneTransition()->FadeOut();
        CollectionCenterUI::Current().Canvas()->SetEnabled(true);
        // Pairs with the Add in OnActivate; otherwise each reopening would leave one more handler
        // behind.
        session->SuperWorkerManager().OnCardsChanged.RemoveAll(this);
    }
}

SuperWorkerDetailState& SuperWorkerDetailUI::ShowStateFor(const ISuperWorkerInfo& info) {
    // Inactive children are included because the state to show may be hidden at this point.
    const auto states = GetAllInChildren<SuperWorkerDetailState>(Engine::Search::IncludeInactive);
    if (info.IsUnlocked()) {
        return ShowState<SuperWorkerDetailUnlockedState>(states);
    }
    return ShowState<SuperWorkerDetailLockedState>(states);
}
