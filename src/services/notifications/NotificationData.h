#pragma once

#include "platform/notifications/Notifications.h"

/// The number is also the notification's id on the device, so each kind has at most one pending.
enum class LocalNotificationType {
    Invalid = -1,
    DailyReturnNotification,
    BuildFinished,
    MissingPayload,
    DailyRewardReady,
    DailyMissionReady,
    AdBoostReady,
    BatteriesAvailable
};

Engine::EnumTable<LocalNotificationType> NamesOf(LocalNotificationType);

/// What every reminder carries, so that its kind is known when it is opened.
struct NotificationData {
    static constexpr const char* IsLocalKey = "isLocal";
    static constexpr const char* NotificationTypeKey = "notificationType";

    /// What is missing or unknown keeps its default.
    static NotificationData FromDictionary(const NotificationPayload& dictionary);
    NotificationPayload ToDictionary() const;
    void Describe(Engine::Fields& fields);

    bool isLocal = false;
    LocalNotificationType notificationType = LocalNotificationType::DailyReturnNotification;
};
