#pragma once

#include "services/notifications/NotificationData.h"

struct LocalNotificationDatabaseEntry {
    void Describe(Engine::Fields& fields);
    std::string LocalizedTitle() const;
    std::string LocalizedBody() const;

    LocalNotificationType notificationType = LocalNotificationType::Invalid;
    /// Terms.
    std::string title;
    std::string body;
};

/// The texts of the reminders; a kind may have several.
namespace LocalNotificationDatabase {

inline constexpr std::string_view Path = "LocalNotifications";

/// Throws when the kind has none.
const LocalNotificationDatabaseEntry& GetRandomNotification(LocalNotificationType type);

} // namespace LocalNotificationDatabase
