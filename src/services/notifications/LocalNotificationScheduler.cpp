/*
 * Moves a wanted delay later, never earlier: into the allowed hours, up to the minimum, and past
 * scheduled times that lie at it or shortly after.
 */
#include "services/notifications/LocalNotificationScheduler.h"

#include <algorithm>

using Engine::TimeSpan;

TimeSpan LocalNotificationScheduler::GetNextAvailableTime(TimeSpan delay, Engine::DateTime localNow,
                                                          std::span<const TimeSpan> scheduled) const {
    Engine::DateTime earliest = localNow + delay;
    if (earliest.Hour() < startHour || earliest.Hour() >= endHour) {
        // With hours from 9 to 21, 22:30 becomes 9:00 the next day and 3:00 becomes 9:00 the same
        // day.
        earliest = earliest.Date().AddDays(earliest.Hour() >= endHour ? 1 : 0).AddHours(startHour);
    }
    const TimeSpan wanted = std::max({delay, earliest - localNow, minimumDelay});

    TimeSpan result = wanted;
    for (const TimeSpan taken : scheduled) {
        if (taken >= wanted && taken - wanted <= interval) {
            result = std::max(result, taken + interval);
        }
    }
    return result;
}
