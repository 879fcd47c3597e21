#pragma once

#include "services/notifications/NotificationData.h"

struct LocalNotificationInfo {
    Engine::TimeSpan timeToNotify;
    LocalNotificationType type = LocalNotificationType::Invalid;
};

/// Something that may be worth coming back for. It has nothing to say until the tutorial has introduced it.
using NotificationSource = std::optional<LocalNotificationInfo> (*)();

/// In the order in which they claim their times.
std::span<const NotificationSource> NotificationSources();
