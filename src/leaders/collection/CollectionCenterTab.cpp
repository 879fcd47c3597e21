/*
 * Links the leaders' tab to the collection center and keeps the tab's badge up to date. Selecting
 * or deselecting the tab asks the center to open or close, and the tab's own open and close events
 * are raised from the center's answer. The badge is recounted when cards change.
 */
#include "leaders/collection/CollectionCenterTab.h"

#include "app/GameSession.h"
#include "leaders/CollectionCenter.h"
#include "leaders/SuperWorkerManager.h"
#include "tutorial/TutorialManager.h"

ENGINE_REGISTER(CollectionCenterTab);
ENGINE_REGISTER(SuperWorkerNotifications);

void CollectionCenterTab::OnSelect() {
    GameSession::Current()->CollectionCenter()->Open();
}

void CollectionCenterTab::OnDeselect() {
    GameSession::Current()->CollectionCenter()->Close();
}

void CollectionCenterTab::OnCreate() {
    BadgedCommandTableTab::OnCreate();
    CollectionCenter& center = *GameSession::Current()->CollectionCenter();
    // Forwarding the center's events, rather than raising them in OnSelect, also covers a
    // collection that is opened or closed by something other than this tab.
    center.OnCollectionOpen.Add(this, &CollectionCenterTab::RaiseOnTabOpen);
    center.OnCollectionClose.Add(this, &CollectionCenterTab::RaiseOnTabClose);
    SetLocked(!GameSession::Current()->Tutorial()->IsStepComplete(TutorialSequenceId::Main,
                                                                  TutorialStepId::NewLeaderUnlocked));
}

Engine::Ref<Engine::SceneObject> SuperWorkerNotifications::Pivot() {
    return GetInChildren<NotificationBadgeAnchor>(Engine::Search::IncludeInactive)->Object();
}

void SuperWorkerNotifications::EvaluateNotifications() {
    const auto ready = std::ranges::count_if(GameSession::Current()->SuperWorkerManager().AllSuperWorkers(),
                                             &SuperWorker::HasCardsForNextLevel);
    // A locked tab shows 0 even if leaders are ready: with three ready, the badge gets 3 when
    // unlocked and 0 when locked.
    Badge()->SetBadgeCount(Get<BaseCommandTableTab>()->Locked() ? 0 : static_cast<int>(ready));
}

void SuperWorkerNotifications::AddListeners() {
    // Makes repeated calls harmless, as the old subscription goes before the new one is added.
    RemoveListeners();
    GameSession::Current()->SuperWorkerManager().OnCardsChanged.Add(this,
                                                                    &SuperWorkerNotifications::EvaluateNotifications);
}

void SuperWorkerNotifications::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->SuperWorkerManager().OnCardsChanged.RemoveAll(this);
    }
}
