#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/toggles/TabUI.h"
#include "ui/widgets/BaseNotification.h"

/// Puts a badge on the button that it stands on while a daily reward waits.
class DailyRewardsNotification final : public BaseNotification {
public:
    void InitializeNotifications() override;
    void Setup() override;

private:
    Engine::Ref<Engine::SceneObject> Pivot() override;
    void EvaluateNotifications() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void StartUpdater();
    Engine::Routine EvaluateWhenDue();

    UniqueCoroutine updater{*this};
};

/// The same badge, on the tab inside the shop.
using DailyRewardsShopNotification = DailyRewardsNotification;

/// The shop's tab for the calendar. It needs a NotificationBadgeAnchor below it.
class DailyRewardsTab final : public TabButtonUI {
private:
    void OnStart() override;
    void OnActivate() override;

    Engine::Ref<DailyRewardsShopNotification> notification;
};
