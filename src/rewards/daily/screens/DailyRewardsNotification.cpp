/*
 * Shows a badge while a daily reward can be claimed and the shop button is unlocked. Both entry
 * points start a routine that polls once a second until both conditions hold, sets the badge and
 * ends. Obtaining a reward enters through InitializeNotifications again, which starts the next
 * wait.
 */
#include "rewards/daily/screens/DailyRewardsNotification.h"

#include "app/GameSession.h"
#include "production/Player.h"
#include "rewards/Rewards.h"
#include "store/shop/IAPShopButton.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(DailyRewardsNotification);
ENGINE_REGISTER(DailyRewardsTab);

namespace {

Rewards& Schedule() {
    return GameSession::Current()->Player().Rewards();
}

bool IsShopLocked() {
    return GameSession::Current()->PersistentUI()->CommandTableUI()->ShopButton()->Locked();
}

} // namespace

void DailyRewardsNotification::InitializeNotifications() {
    BaseNotification::InitializeNotifications();
    StartUpdater();
}

void DailyRewardsNotification::Setup() {
    BaseNotification::Setup();
    StartUpdater();
}

Engine::Ref<Engine::SceneObject> DailyRewardsNotification::Pivot() {
    return GetInChildren<NotificationBadgeAnchor>(Engine::Search::IncludeInactive)->Object();
}

void DailyRewardsNotification::EvaluateNotifications() {
    Badge()->SetBadgeCount(Schedule().IsRewardAvailable() && !IsShopLocked() ? 1 : 0);
}

void DailyRewardsNotification::AddListeners() {
    // Removing first keeps one subscription, however often listeners are added.
    RemoveListeners();
    Schedule().OnDailyRewardObtained.Add(this, &DailyRewardsNotification::InitializeNotifications);
}

void DailyRewardsNotification::RemoveListeners() {
    // Schedule() dereferences the session, which may be gone by the time the listeners are
    // removed.
    if (GameSession::Current()) {
        Schedule().OnDailyRewardObtained.RemoveAll(this);
    }
}

void DailyRewardsNotification::StartUpdater() {
    if (updater.CanStart()) {
        updater.Start(EvaluateWhenDue());
    }
}

Engine::Routine DailyRewardsNotification::EvaluateWhenDue() {
    while (!Schedule().IsRewardAvailable() || IsShopLocked()) {
        co_await Engine::Seconds(1);
    }
    // Both conditions hold here, so the count becomes 1. The routine then ends and sees no later
    // change.
    EvaluateNotifications();
}

void DailyRewardsTab::OnStart() {
    notification = Object().Add<DailyRewardsShopNotification>();
    notification->InitializeNotifications();
}

void DailyRewardsTab::OnActivate() {
    // Empty until OnStart has run, which does the first initialization itself.
    if (notification) {
        notification->InitializeNotifications();
    }
}
