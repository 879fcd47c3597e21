#pragma once

#include "services/notifications/LocalNotificationScheduler.h"
#include "services/notifications/NotificationSources.h"

/// The game's side of the device's reminders. It does nothing when the device has refused to initialise.
class PlatformNotificationManager final : public Engine::Tracked {
public:
    void Initialize();
    bool HasPermissions() const;
    void Send(LocalNotificationType type, Engine::TimeSpan delay, std::string title, std::string message) const;
    void CancelAll() const;

private:
    void HandleNotificationOpened(const DeviceNotification& notification) const;

    bool isInitialized = false;
};

/// Schedules the reminders when the player leaves, and cancels them at the return.
class LocalNotificationManager final : public Engine::Tracked {
public:
    void Initialize();
    bool IsActive() const;
    void ScheduleAll();
    void CancelAll();
    /// The devices that the game runs on grant this without being asked.
    void AskForPermission() const {}

private:
    void SetNotificationActive();
    void Schedule(const LocalNotificationInfo& info);

    PlatformNotificationManager notificationManager;
    LocalNotificationScheduler scheduler;
    std::vector<Engine::TimeSpan> scheduledNotificationTimes;
};
