#include "engine/core/TimerClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

constexpr double Hour = 3600;
constexpr double Year = 365 * 24 * Hour;

TEST(TimerClock, ReadsASavedEndAsSavedUnlessTheClockIsBehindItAndThenForNoMoreThanOneLength) {
    struct Step {
        double move;
        /// The time left after the move, as read.
        double left;
    };
    const struct {
        const char* name;
        double length, left;
        std::vector<Step> steps;
    } cases[] = {
        {"back and forward again", 4 * Hour, 3 * Hour, {{-2 * Hour, 4 * Hour}, {2 * Hour, 3 * Hour}}},
        {"a shorter set-back", 4 * Hour, 3 * Hour, {{-0.5 * Hour, 3.5 * Hour}, {0.5 * Hour, 3 * Hour}}},
        {"left back for good", 4 * Hour, 3 * Hour, {{-Year, 4 * Hour}, {3 * Hour, Hour}, {Hour, 0}, {Hour, -Hour}}},
        {"back again after it came back",
         4 * Hour,
         3 * Hour,
         {{-2 * Hour, 4 * Hour}, {3 * Hour, 2 * Hour}, {-3 * Hour, 4 * Hour}, {3 * Hour, 2 * Hour}}},
        {"back further while it is back",
         4 * Hour,
         3 * Hour,
         {{-Hour, 4 * Hour}, {-Year, 4 * Hour}, {Year, 4 * Hour}, {Hour, 3 * Hour}}},
        {"a start", 0, -Hour, {{-2 * Hour, 0}, {Hour, 0}, {Hour, -Hour}}},
        {"already over", 4 * Hour, -Hour, {{-2 * Hour, Hour}, {2 * Hour, -Hour}}},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
        const DateTime saved = DateTime::UtcNow().AddSeconds(test.left);
        const TimeSpan length = TimeSpan::FromSeconds(test.length);
        EXPECT_EQ(TimerClock::ReadEnd(saved, length), saved) << test.name;
        for (const Step& step : test.steps) {
            WallClock::Advance(TimeSpan::FromSeconds(step.move));
            EXPECT_EQ((TimerClock::ReadEnd(saved, length) - DateTime::UtcNow()).TotalSeconds(), step.left)
                << test.name << ", after " << step.move / Hour << " h";
        }
    }
}

TEST(TimerClock, ASaveThatSawALaterClockHoldsItsTimersFromWhenTheClockWasFirstSeenBehind) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const DateTime now = DateTime::UtcNow();
    const TimeSpan length = TimeSpan::FromHours(4);
    ClockRecord record{.latestSeen = now.AddSeconds(3 * Year), .behindSince = {}};
    TimerClock::Keep(&record);
    const DateTime saved = record.latestSeen.AddHours(1);
    EXPECT_EQ(TimerClock::ReadEnd(saved, length), now + length);
    EXPECT_EQ(record.behindSince, now);
    // The record goes on with the save, and the game read it again later.
    WallClock::Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(TimerClock::ReadEnd(saved, length), now + length);
    EXPECT_EQ(record.latestSeen, now.AddSeconds(3 * Year));
    TimerClock::Release(&record);

    // Another record, as the game keeps when none is given, knows nothing of it.
    EXPECT_EQ(TimerClock::ReadEnd(saved, length), DateTime::UtcNow() + length);
}

TEST(TimerClock, ReadsALocalEndInLocalTime) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T21:57:00Z"), TimeSpan::FromHours(2));
    const DateTime midnight = DateTime::Now().Date().AddDays(1);
    EXPECT_EQ(TimerClock::ReadLocalEnd(midnight, TimeSpan::FromDays(1)), midnight);
    WallClock::Advance(TimeSpan::FromMinutes(-3));
    EXPECT_EQ(TimerClock::ReadLocalEnd(midnight, TimeSpan::FromDays(1)), midnight);
    WallClock::Advance(TimeSpan::FromDays(-2));
    EXPECT_EQ(TimerClock::ReadLocalEnd(midnight, TimeSpan::FromDays(1)), DateTime::Now().AddDays(1));
}

} // namespace
