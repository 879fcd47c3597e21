#pragma once

#include "engine/core/DateTime.h"

#include <span>

/// Keeps reminders out of the night, away from the moment of leaving, and apart from each other.
struct LocalNotificationScheduler {
    /// The delay after which a reminder may fire, given those of the reminders that are scheduled already.
    Engine::TimeSpan GetNextAvailableTime(Engine::TimeSpan delay, Engine::DateTime localNow,
                                          std::span<const Engine::TimeSpan> scheduled) const;

    int startHour = 8;
    int endHour = 22;
    Engine::TimeSpan minimumDelay = Engine::TimeSpan::FromSeconds(3600);
    Engine::TimeSpan interval = Engine::TimeSpan::FromSeconds(900);
};
