/*
 * Plans the player's reminders and hands them to the device. ScheduleAll cancels the old set, asks
 * each notification source for a kind and a delay, and lets Schedule pick a text, shift the delay
 * and send it through PlatformNotificationManager. An opened reminder comes back through
 * HandleNotificationOpened and goes to analytics. Initialize must have succeeded on the device
 * first, otherwise Send and CancelAll leave the device alone.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/GameSettings.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/notifications/FirebasePushNotification.h"
#include "services/notifications/LocalNotificationDatabase.h"

void PlatformNotificationManager::Initialize() {
    INotificationScheduler& device = Platform::Get<INotificationScheduler>();
    // Added before the device initialises, so the listener is in place for an opening raised
    // during that call.
    device.OnOpened.Add(this, &PlatformNotificationManager::HandleNotificationOpened);
    isInitialized = device.Initialize();
    if (!isInitialized) {
        Engine::Log::Error("The notification package failed to initialize.");
    }
}

bool PlatformNotificationManager::HasPermissions() const {
    return Platform::Get<INotificationScheduler>().AreNotificationsAllowed();
}

void PlatformNotificationManager::Send(LocalNotificationType type, Engine::TimeSpan delay, std::string title,
                                       std::string message) const {
    if (!isInitialized) {
        return;
    }
    // Caught here so that the log can name the kind, which the catch in ScheduleAll doesn't know.
    try {
        // A fraction of a second is cut off: a delay of 90.7 s is scheduled as 90.
        Platform::Get<INotificationScheduler>().Schedule(
            {.id = static_cast<int>(type),
             // The system goes by the device's clock: what is due when the game clock has run the delay.
             .dueUtc = Engine::WallClock::UtcNow().AddSeconds(std::trunc(delay.TotalSeconds())),
             .title = std::move(title),
             .text = std::move(message),
             .badgeNumber = 1,
             .userData = NotificationData{true, type}.ToDictionary()});
    } catch (const std::exception& error) {
        Engine::Log::Error("Error while scheduling {} notification. {}", Engine::EnumName(type), error.what());
    }
}

void PlatformNotificationManager::CancelAll() const {
    if (isInitialized) {
        Platform::Get<INotificationScheduler>().CancelAll();
    }
}

void PlatformNotificationManager::HandleNotificationOpened(const DeviceNotification& notification) const {
    AnalyticsManager::OpenLocalNotification(NotificationData::FromDictionary(notification.userData).notificationType);
}

void LocalNotificationManager::Initialize() {
    notificationManager.Initialize();
    if (notificationManager.HasPermissions()) {
        ApplicationSession::Firebase().Notifications().Initialize();
    }
    ApplicationSession::Settings().OnNotificationChange.Add(this, &LocalNotificationManager::SetNotificationActive);
}

bool LocalNotificationManager::IsActive() const {
    return ApplicationSession::Settings().IsNotificationActive();
}

void LocalNotificationManager::SetNotificationActive() {
    // Switching reminders on schedules nothing by itself; the next ScheduleAll does.
    if (!IsActive()) {
        CancelAll();
    }
}

void LocalNotificationManager::ScheduleAll() {
    if (!IsActive() || !GameSession::Current()) {
        return;
    }
    // This empties the recorded times too, so the new reminders aren't shifted away from those of
    // the last run.
    CancelAll();
    for (const NotificationSource source : NotificationSources()) {
        // Each source is tried on its own, so one that throws, or a kind without a text, costs
        // only its own reminder.
        try {
            if (const auto info = source()) {
                Schedule(*info);
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("Error while scheduling notification. {}", error.what());
        }
    }
}

void LocalNotificationManager::Schedule(const LocalNotificationInfo& info) {
    const LocalNotificationDatabaseEntry& entry = LocalNotificationDatabase::GetRandomNotification(info.type);
    const auto delay =
        scheduler.GetNextAvailableTime(info.timeToNotify, Engine::DeviceClock::LocalNow(), scheduledNotificationTimes);
    // The shifted delay is recorded, not the one asked for, because the scheduler spaces later
    // reminders against it. It counts even if Send then fails.
    scheduledNotificationTimes.push_back(delay);
    notificationManager.Send(info.type, delay, entry.LocalizedTitle(), entry.LocalizedBody());
}

void LocalNotificationManager::CancelAll() {
    scheduledNotificationTimes.clear();
    notificationManager.CancelAll();
}
