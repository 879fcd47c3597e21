#include "engine/core/TimerClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

constexpr double Hour = 3600;
constexpr double Year = 365 * 24 * Hour;

TEST(TimerClock, AWaitWaitsForItsSavedEndButNoLongerThanOneLengthAndARunHasWhatItHadLeftWhileTheClockIsBehind) {
    struct Step {
        double move;
        /// The time left after the move, as read for a wait and for a run.
        double wait, run;
    };
    const struct {
        const char* name;
        double length, left;
        std::vector<Step> steps;
    } cases[] = {
        {"back and forward again",
         4 * Hour,
         3 * Hour,
         {{-2 * Hour, 4 * Hour, 3 * Hour}, {2 * Hour, 3 * Hour, 3 * Hour}}},
        {"a shorter set-back",
         4 * Hour,
         3 * Hour,
         {{-0.5 * Hour, 3.5 * Hour, 3 * Hour}, {0.5 * Hour, 3 * Hour, 3 * Hour}}},
        {"left back for good",
         4 * Hour,
         3 * Hour,
         {{-Year, 4 * Hour, 3 * Hour}, {3 * Hour, Hour, 0}, {Hour, 0, -Hour}, {Hour, -Hour, -2 * Hour}}},
        {"back again after it came back",
         4 * Hour,
         3 * Hour,
         {{-2 * Hour, 4 * Hour, 3 * Hour},
          {3 * Hour, 2 * Hour, 2 * Hour},
          {-3 * Hour, 4 * Hour, 2 * Hour},
          {3 * Hour, 2 * Hour, 2 * Hour}}},
        {"back further while it is back",
         4 * Hour,
         3 * Hour,
         {{-Hour, 4 * Hour, 3 * Hour},
          {-Year, 4 * Hour, 3 * Hour},
          {Hour, 3 * Hour, 2 * Hour},
          {Year, 3 * Hour, 3 * Hour}}},
        // Dated after now, it counts as made when the clock went back.
        {"a start", 0, -Hour, {{-2 * Hour, 0, 0}, {Hour, -Hour, -Hour}, {Hour, -Hour, -Hour}}},
        {"already over", 4 * Hour, -Hour, {{-2 * Hour, Hour, 0}, {2 * Hour, -Hour, -Hour}}},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
        const DateTime saved = DateTime::UtcNow().AddSeconds(test.left);
        const TimeSpan length = TimeSpan::FromSeconds(test.length);
        EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), saved) << test.name;
        EXPECT_EQ(TimerClock::ReadRunEnd(saved, length), saved) << test.name;
        for (const Step& step : test.steps) {
            WallClock::Advance(TimeSpan::FromSeconds(step.move));
            const DateTime now = DateTime::UtcNow();
            EXPECT_EQ((TimerClock::ReadWaitEnd(saved, length) - now).TotalSeconds(), step.wait)
                << test.name << ", a wait, after " << step.move / Hour << " h";
            EXPECT_EQ((TimerClock::ReadRunEnd(saved, length) - now).TotalSeconds(), step.run)
                << test.name << ", a run, after " << step.move / Hour << " h";
        }
    }
}

TEST(TimerClock, AWaitThatCameDueWhileTheClockIsBackStaysDueAsTheClockNearsItsSavedEnd) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const TimeSpan length = TimeSpan::FromHours(4);
    const DateTime saved = DateTime::UtcNow().AddHours(1);
    EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), saved);
    WallClock::Advance(TimeSpan::FromHours(-10));
    EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), DateTime::UtcNow() + length);
    // Due four hours on; then within one length of its saved end, and still behind the latest time seen.
    for (const double hours : {4.0, 3.0, 2.0}) {
        WallClock::Advance(TimeSpan::FromHours(hours));
        EXPECT_LE(TimerClock::ReadWaitEnd(saved, length), DateTime::UtcNow()) << "after " << hours << " h more";
    }
}

TEST(TimerClock, ATimerStartedWhileTheClockIsBehindHasItsWholeLengthAndKeepsItOnceTheClockHasComeBack) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const TimeSpan length = TimeSpan::FromHours(4);
    EXPECT_EQ(TimerClock::Now(), DateTime::UtcNow());
    WallClock::Advance(TimeSpan::FromHours(-3));
    EXPECT_EQ(TimerClock::Now(), DateTime::UtcNow().AddHours(3));
    // An hour goes by before the timer starts.
    WallClock::Advance(TimeSpan::FromHours(1));
    const DateTime saved = TimerClock::Now() + length;
    const auto left = [&](DateTime (*read)(DateTime, TimeSpan)) { return read(saved, length) - DateTime::UtcNow(); };
    EXPECT_EQ(left(TimerClock::ReadWaitEnd), length);
    EXPECT_EQ(left(TimerClock::ReadRunEnd), length);
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(left(TimerClock::ReadWaitEnd), TimeSpan::FromHours(3));
    EXPECT_EQ(left(TimerClock::ReadRunEnd), TimeSpan::FromHours(3));
    // Forward again by as far as it went back.
    WallClock::Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(left(TimerClock::ReadWaitEnd), TimeSpan::FromHours(3));
    EXPECT_EQ(left(TimerClock::ReadRunEnd), TimeSpan::FromHours(3));
}

TEST(TimerClock, ASaveThatSawALaterClockHoldsItsTimersFromWhenTheClockWasFirstSeenBehind) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const DateTime now = DateTime::UtcNow();
    const TimeSpan length = TimeSpan::FromHours(4);
    ClockRecord record{.latestSeen = now.AddSeconds(3 * Year), .behindSince = {}};
    TimerClock::Keep(&record);
    const DateTime saved = record.latestSeen.AddHours(1);
    EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), now + length);
    EXPECT_EQ(record.behindSince, now);
    EXPECT_EQ(TimerClock::ReadRunEnd(saved, length), now + TimeSpan::FromHours(1));
    // The record goes on with the save, and the game read it again later.
    WallClock::Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), now + length);
    EXPECT_EQ(record.latestSeen, now.AddSeconds(3 * Year));
    TimerClock::Release(&record);

    // Another record, as the game keeps when none is given, knows nothing of it.
    EXPECT_EQ(TimerClock::ReadWaitEnd(saved, length), DateTime::UtcNow() + length);
    // A time set further ahead than its length from now, as by a clock that ran ahead, lasts no longer than that.
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const DateTime ahead = DateTime::UtcNow().AddSeconds(Year);
    EXPECT_EQ(TimerClock::ReadRunEnd(ahead, length), DateTime::UtcNow() + length);
}

TEST(TimerClock, AnotherTimersTimeFarAheadOfTheClockCostsARunBegunByThisClockNothing) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T12:00:00Z"));
    const TimeSpan battery = TimeSpan::FromHours(4);
    const DateTime end = DateTime::UtcNow().AddHours(3);
    EXPECT_EQ(TimerClock::ReadRunEnd(end, battery), end);
    // A damaged gift, or one from another clock, seventy years ahead: it waits one day, and the battery runs on.
    const DateTime gift = DateTime::UtcNow().AddSeconds(70 * Year);
    EXPECT_EQ(TimerClock::ReadWaitEnd(gift, TimeSpan::FromDays(1)), DateTime::UtcNow().AddDays(1));
    EXPECT_EQ(TimerClock::ReadRunEnd(end, battery), end);
    WallClock::Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(TimerClock::ReadRunEnd(end, battery), end);
}

TEST(TimerClock, ReadsALocalEndInLocalTime) {
    WallClock::Simulate(*DateTime::FromIso("2030-01-07T21:57:00Z"), TimeSpan::FromHours(2));
    const DateTime midnight = DateTime::Now().Date().AddDays(1);
    EXPECT_EQ(TimerClock::ReadLocalWaitEnd(midnight, TimeSpan::FromDays(1)), midnight);
    WallClock::Advance(TimeSpan::FromMinutes(-3));
    EXPECT_EQ(TimerClock::ReadLocalWaitEnd(midnight, TimeSpan::FromDays(1)), midnight);
    WallClock::Advance(TimeSpan::FromDays(-2));
    EXPECT_EQ(TimerClock::ReadLocalWaitEnd(midnight, TimeSpan::FromDays(1)), DateTime::Now().AddDays(1));
}

} // namespace
