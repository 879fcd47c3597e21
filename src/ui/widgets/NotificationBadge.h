#pragma once

#include "engine/scene/Component.h"

/// The red count on a tab or a button.
class NotificationBadge final : public Engine::Component {
public:
    static constexpr int MaximumNotificationAmount = 99;

    /// The badge shows only while the count is above zero.
    void SetBadgeCount(int count);

private:
    static constexpr int INVALID_NOTIFICATION_COUNT = -999;

    int currentCount = INVALID_NOTIFICATION_COUNT;
};

/// Marks where a button's badge goes.
class NotificationBadgeAnchor final : public Engine::Component {};

namespace NotificationBadgeManager {
Engine::Ref<NotificationBadge> InstantiateBadge(Engine::SceneObject& pivot);
}
