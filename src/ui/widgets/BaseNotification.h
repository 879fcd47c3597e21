#pragma once

#include "ui/widgets/NotificationBadge.h"
#include "ui/widgets/SelfContainedUI.h"

/// Counts what waits for the player in one feature, and shows the count on a badge.
class BaseNotification : public SelfContainedUI {
public:
    virtual void InitializeNotifications() { EvaluateNotifications(); }
    /// Shows or hides the badge, not this component's own object.
    void SetActive(bool active) { Badge()->SetActive(active); }

protected:
    /// The object that the badge is placed under.
    virtual Engine::Ref<Engine::SceneObject> Pivot() = 0;
    /// Calls Badge()->SetBadgeCount().
    virtual void EvaluateNotifications() = 0;

    /// Made on first use.
    Engine::Ref<NotificationBadge> Badge() {
        if (!badge) {
            badge = NotificationBadgeManager::InstantiateBadge(*Pivot());
        }
        return badge;
    }

private:
    Engine::Ref<NotificationBadge> badge;
};
