#pragma once

#include "engine/core/DateTime.h"
#include "gamedata/Settings.h"

#include <span>

/// Keeps reminders out of the night, away from the moment of leaving, and apart from each other.
struct LocalNotificationScheduler {
    /// The delay after which a reminder may fire, given those of the reminders that are scheduled already.
    Engine::TimeSpan GetNextAvailableTime(Engine::TimeSpan delay, Engine::DateTime localNow,
                                          std::span<const Engine::TimeSpan> scheduled) const;

    int startHour = Settings::NotificationSettings::START_HOUR;
    int endHour = Settings::NotificationSettings::END_HOUR;
    Engine::TimeSpan minimumDelay = Engine::TimeSpan::FromSeconds(Settings::NotificationSettings::MINIMUM_TIME_SECONDS);
    Engine::TimeSpan interval = Engine::TimeSpan::FromSeconds(Settings::NotificationSettings::INTERVAL_TIME_SECONDS);
};
