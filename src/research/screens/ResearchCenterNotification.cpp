/*
 * Puts a 1 on a badge while the wallet covers the cheapest unfinished research of the current
 * hangar. A routine looks once a second and calls Trigger or TurnOff, which flip
 * notificationActive and redraw through EvaluateNotifications. Two times damp the changes:
 * minEndTime keeps a lit badge from going out for lack of money, and cooldownEndTime holds back
 * the next one. Opening the research centre puts the badge out before its time, and arriving at a
 * hangar other than the one that lit it clears both times.
 */
#include "research/screens/ResearchCenterNotification.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "foundation/routines/Yielder.h"
#include "gamedata/Settings.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"
#include "research/ResearchInfo.h"
#include "ui/hud/BaseCommandTableTab.h"

#include <algorithm>

ENGINE_REGISTER(ResearchCenterNotification);

using Engine::DateTime;

namespace {

// Stays at infinity when nothing is left to research, so that a finite balance never reaches it
// and the badge is not lit.
Number LowestUpgradeCost(const GameInfo& hangar) {
    Number lowest = Number::Infinity;
    for (const auto& research : hangar.HangarResearches().ActiveResearches()) {
        if (!research->IsComplete()) {
            lowest = std::min(lowest, research->GetSoftCurrencyCost(research->CurrentResearchAmount()));
        }
    }
    return lowest;
}

/// The checks come a second apart by the game's clock, and a wall clock that is stepped frame by frame runs a few
/// microseconds a second ahead of that, so a check that is due exactly at a time would count as after it. Counted in
/// whole milliseconds, it lands on the time.
std::int64_t MillisecondsSince(DateTime time) {
    return std::llround((DateTime::UtcNow() - time).TotalSeconds() * 1000);
}

} // namespace

void ResearchCenterNotification::InitializeNotifications() {
    EvaluateNotifications();
    // AddListeners starts the same routine, so it is started here only if it can be.
    if (moneyRoutine.CanStart()) {
        moneyRoutine.Start(WatchWallet());
    }
}

Engine::Ref<Engine::SceneObject> ResearchCenterNotification::Pivot() {
    return GetInChildren<NotificationBadgeAnchor>(Engine::Search::IncludeInactive)->Object();
}

void ResearchCenterNotification::EvaluateNotifications() {
    // The lock only hides the count. The flag and its times run on behind a locked tab.
    Badge()->SetBadgeCount(notificationActive && !Get<BaseCommandTableTab>()->Locked() ? 1 : 0);
}

void ResearchCenterNotification::AddListeners() {
    // Without this, a second call would subscribe twice.
    RemoveListeners();
    GameSession::Current()->ResearchCenter()->OnResearchCenterOpen.Add(this, [this] { TurnOff(true); });
    GameSession::Current()->OnSpaceCenterInitialized.Add(this,
                                                         &ResearchCenterNotification::HandleSpaceCenterInitialized);
    moneyRoutine.Start(WatchWallet());
}

void ResearchCenterNotification::RemoveListeners() {
    moneyRoutine.Stop();
    if (const auto session = GameSession::Current()) {
        session->ResearchCenter()->OnResearchCenterOpen.RemoveAll(this);
        session->OnSpaceCenterInitialized.RemoveAll(this);
    }
}

Engine::Routine ResearchCenterNotification::WatchWallet() {
    namespace Timing = Settings::ResearchCenterSettings;
    while (true) {
        const auto hangar = SpaceCenterSession::Current();
        // Trigger is called on every affordable check and returns at once if the badge is lit.
        // minEndTime matters only when the money falls short, so a badge can stay lit far beyond
        // it.
        if (hangar &&
            GameSession::Current()->Player().SoftCurrencyWallet().Current() >= LowestUpgradeCost(hangar->GameInfo())) {
            Trigger();
        } else if (MillisecondsSince(minEndTime) > 0) {
            TurnOff(true);
        }
        co_await Yielder::WaitOneSecond;
    }
}

void ResearchCenterNotification::Trigger() {
    // A check that lands on the end of the cooldown counts 0 and may light the badge. WatchWallet
    // asks for more than 0, so on the end of the minimum time the badge stays for one more check.
    if (notificationActive || MillisecondsSince(cooldownEndTime) < 0) {
        return;
    }
    notificationActive = true;
    minEndTime = DateTime::UtcNow().AddSeconds(Settings::ResearchCenterSettings::NOTIFICATION_MIN_ACTIVE_TIME);
    triggeredSpaceCenter = SpaceCenterSession::Current()->Id();
    // With the centre already open there is nothing to point to. The flag is raised first because
    // TurnOff does nothing without it; this way the cooldown starts and no badge is drawn.
    if (GameSession::Current()->ResearchCenter()->IsOpen()) {
        TurnOff(true);
    } else {
        EvaluateNotifications();
    }
}

void ResearchCenterNotification::TurnOff(bool withCooldown) {
    // Reads and clears the flag in one step. If the badge was already out, a running cooldown is
    // not extended, however often the centre is opened.
    if (!std::exchange(notificationActive, false)) {
        return;
    }
    if (withCooldown) {
        cooldownEndTime = DateTime::UtcNow().AddSeconds(Settings::ResearchCenterSettings::NOTIFICATION_COOLDOWN);
    }
    EvaluateNotifications();
}

void ResearchCenterNotification::HandleSpaceCenterInitialized() {
    if (SpaceCenterSession::Current()->Id() != triggeredSpaceCenter) {
        // Both times go into the past, so the next check can light the badge for the new hangar.
        // TurnOff must not start a cooldown here, or it would undo this.
        minEndTime = cooldownEndTime = DateTime::Min();
        TurnOff(false);
    }
}
