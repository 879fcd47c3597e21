/*
 * Links the command table's tab and the universe map in both directions: selecting or deselecting
 * the tab opens or closes the map, and the map's own events raise the tab's open and close. The
 * tab also creates the hangar badge on its own object at first use, and initialises it at start,
 * on later activations and when the space centre is initialised. The badge shows 1 or 0, worked
 * out afresh from the current session.
 */
#include "universe/screens/UniverseMapTab.h"

#include "app/GameSession.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "production/Player.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(UniverseMapTab);

namespace {

constexpr float EvaluationDelay = 1;

bool CanBuyNextHangar(const GameSession& session) {
    // With no next hangar there is no balance to look up, so this must come before the dereference
    // below.
    if (session.NextHangarToUnlock() == HangarId::Invalid) {
        return false;
    }
    const HangarBalance& next = *BalanceDatabase::Instance().GetHangarBalance(session.NextHangarToUnlock());
    // Both limits are inclusive: a wallet that holds exactly the price is enough.
    return session.TotalRocketsLaunched() >= next.RocketsToUnlock() &&
           session.Player().SoftCurrencyWallet().Current() >= next.UnlockCost();
}

} // namespace

Engine::Ref<Engine::SceneObject> HangarNotifications::Pivot() {
    return GetInChildren<NotificationBadgeAnchor>(Engine::Search::IncludeInactive)->Object();
}

void HangarNotifications::AddListeners() {
    // Removing first keeps a repeated call from leaving the handler registered twice.
    RemoveListeners();
    if (const auto session = GameSession::Current()) {
        session->OnHangarAvailableToBePurchased.Add(this, &HangarNotifications::EvaluateNotifications);
        evaluateRoutine.Start(EvaluateSoon());
    }
}

void HangarNotifications::RemoveListeners() {
    if (const auto session = GameSession::Current()) {
        session->OnHangarAvailableToBePurchased.RemoveAll(this);
    }
}

Engine::Routine HangarNotifications::EvaluateSoon() {
    co_await Engine::Seconds(EvaluationDelay);
    EvaluateNotifications();
}

void HangarNotifications::EvaluateNotifications() {
    const auto session = GameSession::Current();
    Badge()->SetBadgeCount(session && CanBuyNextHangar(*session) ? 1 : 0);
}

void UniverseMapTab::OnCreate() {
    BaseCommandTableTab::OnCreate();
    if (const auto session = GameSession::Current()) {
        session->OnSpaceCenterInitialized.Add(this, &UniverseMapTab::InitializeNotifications);
        // Early, so that a centre opened while the map was loading closes before the map's screen lies on top of it,
        // and cannot take that screen down too.
        session->UniverseMap()->OnUniverseMapEarlyOpen.Add(this, &UniverseMapTab::RaiseOnTabOpen);
        session->UniverseMap()->OnUniverseMapClose.Add(this, &UniverseMapTab::RaiseOnTabClose);
    }
}

void UniverseMapTab::OnStart() {
    InitializeNotifications();
    started = true;
}

void UniverseMapTab::OnActivate() {
    // An activation before OnStart is passed over, because OnStart does the first initialisation
    // itself.
    if (started) {
        InitializeNotifications();
    }
}

void UniverseMapTab::InitializeNotifications() {
    HangarNotifications().InitializeNotifications();
}

HangarNotifications& UniverseMapTab::HangarNotifications() {
    // The leading :: is needed, as inside this class the plain name means the method.
    const auto existing = Get<::HangarNotifications>();
    return existing ? *existing : *Object().Add<::HangarNotifications>();
}

void UniverseMapTab::OnSelect() {
    GameSession::Current()->UniverseMap()->Open();
}

void UniverseMapTab::OnDeselect() {
    GameSession::Current()->UniverseMap()->Close();
}
