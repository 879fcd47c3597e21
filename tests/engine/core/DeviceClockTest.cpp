#include "engine/core/DeviceClock.h"
#include "engine/core/GameClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace Engine;

namespace {

/// A local time of day, written as the device shows it.
DateTime Local(const char* iso) {
    return DateTime(DateTime::FromIso(iso)->Ticks(), DateTime::Kind::Local);
}

TEST(DeviceClock, TellsTheTimeOfDayAndTheMidnightThatTheDeviceShowsOnTheGameClock) {
    struct Case {
        const char* name;
        double zoneHours;
        /// The wall clock alone is moved by these, in turn.
        std::vector<double> movedHours;
        /// The device's time of day now, in its zone.
        const char* shows;
        /// How long the game clock runs until the device's next midnight.
        double toMidnightHours;
        /// How a time saved a minute before the moves shows now: where the game clock went forward with the wall clock
        /// and stayed there, by the time of day that the device would have shown then had it been set as now.
        const char* savedShows;
    };
    const Case cases[] = {
        {"unmoved", 0, {}, "2030-01-08T00:30:00Z", 23.5, "2030-01-08T00:29:00Z"},
        {"set back an hour", 0, {-1}, "2030-01-07T23:30:00Z", 0.5, "2030-01-07T23:29:00Z"},
        {"set forward five hours", 0, {5}, "2030-01-08T05:30:00Z", 18.5, "2030-01-08T00:29:00Z"},
        {"forward and back again", 0, {5, -5}, "2030-01-08T00:30:00Z", 23.5, "2030-01-07T19:29:00Z"},
        {"set back in another zone", 11, {-1}, "2030-01-07T23:30:00Z", 0.5, "2030-01-07T23:29:00Z"},
    };
    for (const Case& test : cases) {
        WallClock::Simulate(DateTime::FromIso("2030-01-08T00:30:00Z")->AddHours(-test.zoneHours),
                            TimeSpan::FromHours(test.zoneHours));
        const DateTime saved = DateTime::UtcNow().AddMinutes(-1);
        for (const double hours : test.movedHours) {
            WallClock::Move(TimeSpan::FromHours(hours));
            // As the next frame reads it.
            DateTime::UtcNow();
        }
        const double gameAhead = (DateTime::UtcNow() - WallClock::UtcNow()).TotalHours();
        EXPECT_EQ(DeviceClock::LocalNow(), Local(test.shows)) << test.name;
        EXPECT_EQ((DeviceClock::NextMidnight() - DateTime::Now()).TotalHours(), test.toMidnightHours) << test.name;
        EXPECT_EQ(DeviceClock::NextMidnight().GetKind(), DateTime::Kind::Local) << test.name;
        EXPECT_EQ(DeviceClock::Shows(saved), Local(test.savedShows)) << test.name;
        EXPECT_EQ(DeviceClock::ShowsUtc(saved).ToLocal(), Local(test.savedShows)) << test.name;
        // The midnight after a moment an hour before the device's midnight is that midnight.
        const DateTime hourBefore = DeviceClock::NextMidnight().AddHours(-1);
        EXPECT_EQ(DeviceClock::MidnightAfter(hourBefore), DeviceClock::NextMidnight())
            << test.name << ", game clock " << gameAhead << " h ahead";
    }
    WallClock::Simulate(*DateTime::FromIso("2030-01-08T00:30:00Z"));
}

TEST(DeviceClock, AMidnightAfterAChangeOfDaylightSavingIsADayOnTheCalendarAway) {
    // The zone of the device is the system's here; Europe's clocks go forward at 01:00 UTC on the last Sunday of March.
    const char* const before = std::getenv("TZ");
    const std::string zone = before ? before : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    WallClock::Simulate(*DateTime::FromIso("2030-03-30T23:30:00Z"), std::nullopt);
    // 00:30 on the 31st in Berlin; the next midnight is 22.5 hours ahead, one of them lost.
    EXPECT_EQ((DeviceClock::NextMidnight().ToUtc() - DateTime::UtcNow()).TotalHours(), 22.5);
    EXPECT_EQ(DeviceClock::NextMidnight().Hour(), 0);
    if (before) {
        setenv("TZ", zone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    WallClock::Simulate(*DateTime::FromIso("2030-01-08T00:30:00Z"));
}

} // namespace
