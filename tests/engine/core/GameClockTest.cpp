#include "engine/core/GameClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
constexpr double Year = 365 * Day;

DateTime Start() {
    return *DateTime::FromIso("2030-01-07T12:00:00Z");
}

/// What happens to the clocks, in seconds.
struct Step {
    enum Kind {
        /// Time passes on both clocks.
        Pass,
        /// The wall clock alone is set back or forward.
        Move,
        /// The game is closed for that long on the same boot, and goes on from its save.
        Close,
        /// The same across a restart of the machine.
        Reboot,
    } kind;
    double seconds;
    /// Where the game clock stands afterwards, from the start.
    double expected;
    /// How far the wall clock is set forward while the game is closed.
    double moved = 0;
};

void Take(const Step& step) {
    const auto span = TimeSpan::FromSeconds(step.seconds);
    switch (step.kind) {
    case Step::Pass: WallClock::Advance(span); break;
    case Step::Move: WallClock::Move(span); break;
    case Step::Close:
    case Step::Reboot: {
        const GameClock::Record saved = GameClock::Reading();
        GameClock::Reset();
        if (step.kind == Step::Reboot) {
            WallClock::Move(span);
            WallClock::Reboot(TimeSpan::FromSeconds(30));
        } else {
            WallClock::Advance(span);
        }
        WallClock::Move(TimeSpan::FromSeconds(step.moved));
        GameClock::Adopt(saved);
        break;
    }
    }
}

TEST(GameClock, MovesWithTheTimeThatPassesAndOnlyForwardWithTheWallClock) {
    using enum Step::Kind;
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"set back and left to run", {{Move, -600, 0}, {Pass, 300, 300}, {Pass, 600, 900}, {Pass, 600, 1500}}},
        {"back and forward again", {{Move, -Day, 0}, {Move, Day, 0}, {Pass, 60, 60}}},
        {"back, forward, back and forward again",
         {{Move, -60, 0}, {Move, -Day, 0}, {Move, Day, 0}, {Move, -2 * Day, 0}, {Move, 2 * Day, 0}, {Move, 60, 0}}},
        {"set forward", {{Move, Hour, Hour}, {Pass, 60, Hour + 60}, {Move, -Hour, Hour + 60}}},
        {"forward past where it stands after a set-back", {{Move, -600, 0}, {Move, 900, 300}}},
        {"closed on the same boot", {{Pass, 60, 60}, {Close, Hour, Hour + 60}}},
        {"closed with the clock set back", {{Move, -600, 0}, {Close, Hour, Hour}, {Pass, 600, Hour + 600}}},
        // What the wall clock did while the game was closed counts for nothing; once it runs, a step forward does.
        {"set forward while closed",
         {{Close, 60, 60, Day},
          {Pass, 60, 120},
          {Move, Hour, Hour + 120},
          {Move, -Day, Hour + 120},
          {Move, 60, Hour + 180}}},
        {"closed with the clock set forward",
         {{Move, Day, Day}, {Close, 60, Day + 60}, {Pass, 60, Day + 120}, {Move, -Day, Day + 120}}},
        // Across a restart of the machine the wall clock counts, forward only past where the game clock stood.
        {"across a reboot", {{Reboot, Hour, Hour}}},
        {"across a reboot with the clock set back", {{Move, -Hour, 0}, {Reboot, 600, 0}, {Pass, 3600, 3600}}},
        {"across a reboot with the clock set forward", {{Reboot, 600, Day + 600, Day}}},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(Start());
        EXPECT_EQ(DateTime::UtcNow(), Start());
        for (const Step& step : test.steps) {
            Take(step);
            EXPECT_EQ((GameClock::Now() - Start()).TotalSeconds(), step.expected)
                << test.name << ", after " << step.seconds << " s of kind " << step.kind;
        }
    }
}

TEST(GameClock, ASaveOnTheSameBootGoesOnByTheBootClockAndADamagedOneIsRepaired) {
    WallClock::Simulate(Start());
    GameClock::Now();
    WallClock::Move(TimeSpan::FromSeconds(-Hour));
    const GameClock::Record saved = GameClock::Reading();
    EXPECT_EQ(saved.time, Start());
    EXPECT_EQ(saved.bootStart + TimeSpan::FromSeconds(saved.sinceBoot), saved.time);

    const struct {
        const char* name;
        GameClock::Record record;
        /// Where the clock stands a minute later, from the start.
        double expected;
    } cases[] = {
        {"as saved", saved, 60},
        // The later of its time and the wall clock, which stands an hour behind the start.
        {"from another boot", {saved.time, saved.bootStart, saved.sinceBoot, "another"}, 0},
        {"a time far ahead",
         {saved.time + TimeSpan::FromSeconds(70 * Year), saved.bootStart, saved.sinceBoot, saved.boot},
         0},
        {"a boot's start far ahead",
         {saved.time, saved.bootStart + TimeSpan::FromSeconds(70 * Year), saved.sinceBoot, saved.boot},
         0},
        {"a boot clock ahead of the boot's", {saved.time, saved.bootStart, saved.sinceBoot + Year, saved.boot}, 0},
        {"none", {}, -Hour + 60},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(Start() - TimeSpan::FromSeconds(Hour));
        GameClock::Reset();
        WallClock::Advance(TimeSpan::FromSeconds(60));
        GameClock::Adopt(test.record);
        EXPECT_EQ((GameClock::Now() - Start()).TotalSeconds(), test.expected) << test.name;
    }
}

TEST(GameClock, AnOldSaveGoesOnFromTheLatestTimeThatTheClockHadShownWhileItIsBehind) {
    WallClock::Simulate(Start());
    const DateTime now = WallClock::UtcNow();
    // Set back an hour, ten minutes ago.
    GameClock::Adopt({}, {.latestSeen = now.AddSeconds(Year),
                          .behindSince = now.AddSeconds(-600),
                          .latestShown = now.AddSeconds(Hour - 600)});
    EXPECT_EQ(GameClock::Now(), now.AddSeconds(Hour));
    // Nor does a record that was never behind move it, whatever time a timer left in it.
    WallClock::Simulate(Start());
    GameClock::Adopt({}, {.latestSeen = now.AddSeconds(Day), .latestShown = now.AddSeconds(Day)});
    EXPECT_EQ(GameClock::Now(), now);
}

TEST(GameClock, ASaveWithNoRecordGoesOnFromTheLatestTimeThatTwoOfItsTimesReach) {
    const DateTime now = Start();
    const auto ahead = [&](double seconds) { return now.AddSeconds(seconds); };
    const struct {
        const char* name;
        std::vector<DateTime> begun;
        GameClock::WallClockRecord before;
        double expected;
    } cases[] = {
        {"a clock that ran an hour ahead", {ahead(Hour - 60), ahead(Hour), ahead(Hour), ahead(-Day)}, {}, Hour},
        {"one damaged time, seventy years ahead", {ahead(70 * Year), ahead(Hour - 60), ahead(-Day)}, {}, Hour - 60},
        {"only one time", {ahead(Hour)}, {}, 0},
        {"an old record of the clock that agrees", {ahead(Hour)}, {.latestSeen = ahead(Hour)}, Hour},
        {"times that had come before now", {ahead(-60), ahead(-Day)}, {}, 0},
        {"a local time, and ones never set",
         {ahead(Hour).ToLocal(), ahead(Hour), DateTime::Min(), DateTime::Min()},
         {},
         Hour},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(now);
        GameClock::Adopt({}, test.before, test.begun);
        EXPECT_EQ((GameClock::Now() - now).TotalSeconds(), test.expected) << test.name;
        EXPECT_EQ(GameClock::Now().GetKind(), DateTime::Kind::Utc) << test.name;
    }
}

TEST(GameClock, ARecordFurtherAheadOfItsSaveThanASaveLeavesItGoesOnFromTheSavesTimes) {
    // The clock was set back a day while the game was closed, so only the save tells where the game had come.
    const DateTime played = Start();
    const std::vector<DateTime> begun{played, played, played.AddSeconds(-Day), DateTime::Min()};
    const auto record = [&](double ahead) {
        const DateTime time = played.AddSeconds(ahead);
        return GameClock::Record{time, time.AddSeconds(-Hour), Hour, "another"};
    };
    const struct {
        const char* name;
        GameClock::Record record;
        std::vector<DateTime> begun;
        double expected;
    } cases[] = {
        {"as a save after play leaves it", record(300), begun, 300},
        {"after three quarters of an hour on the map", record(2700), begun, 2700},
        {"a day ahead of every time in it", record(Day), begun, 0},
        {"seventy years ahead", record(70 * Year), begun, 0},
        {"ahead of a save that tells of no time", record(Day), {}, Day},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(played.AddSeconds(-Day));
        WallClock::Reboot();
        GameClock::Adopt(test.record, {}, test.begun);
        EXPECT_EQ(GameClock::Now(), played.AddSeconds(test.expected)) << test.name;
    }
}

TEST(GameClock, FollowsTheWallClockNoFurtherThanEveryTimerCanCountFrom) {
    const DateTime edge = *DateTime::FromIso("9999-12-31T23:30:00Z");
    // A century before the last moment that a date can hold.
    const DateTime limit = DateTime::FromDate(9900, 1, 1);
    const GameClock::Record saved{Start(), Start().AddSeconds(-Hour), Hour, "another"};
    const struct {
        const char* name;
        /// The wall clock when the game starts, and the save that it goes on from.
        DateTime wall;
        GameClock::Record record;
        DateTime expected;
        /// The wall clock is moved so far in play, after the start.
        double moved = 0;
    } cases[] = {
        {"a first start at the edge of the dates", edge, {}, limit},
        {"a save at the edge", edge, saved, Start()},
        {"a save two centuries on", Start().AddSeconds(200 * Year), saved, Start()},
        {"a save ten years on", Start().AddSeconds(10 * Year), saved, Start().AddSeconds(10 * Year)},
        {"a save whose clock stopped at the last date",
         Start(),
         {DateTime::Max(), DateTime::Max(), 0, "another"},
         Start()},
        {"the wall clock moved to the edge in play", Start(), saved, Start(), (edge - Start()).TotalSeconds()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        WallClock::Simulate(test.wall);
        GameClock::Adopt(test.record);
        WallClock::Move(TimeSpan::FromSeconds(test.moved));
        EXPECT_EQ(GameClock::Now(), test.expected);
        // It counts on from there, once: nothing comes due again by it, whatever the wall clock does next.
        WallClock::Advance(TimeSpan::FromSeconds(Hour));
        EXPECT_EQ(GameClock::Now(), test.expected.AddSeconds(Hour));
        WallClock::Move(Start() - WallClock::UtcNow());
        EXPECT_EQ(GameClock::Now(), test.expected.AddSeconds(Hour));
        WallClock::Move(edge - WallClock::UtcNow());
        EXPECT_EQ(GameClock::Now(), test.expected.AddSeconds(Hour));
        Take({Step::Close, 60, 0});
        EXPECT_EQ(GameClock::Now(), test.expected.AddSeconds(Hour + 60));
    }
}

TEST(GameClock, HoldsATimeFurtherAheadThanItsLengthToWhatATimerBegunNowWouldSaveForGood) {
    WallClock::Simulate(Start(), TimeSpan::FromHours(2));
    const TimeSpan length = TimeSpan::FromHours(4);
    const struct {
        const char* name;
        DateTime saved;
        DateTime held;
    } cases[] = {
        {"within its length", Start().AddHours(3), Start().AddHours(3)},
        {"at its length", Start() + length, Start() + length},
        {"a day ahead", Start().AddDays(1), Start() + length},
        {"far ahead", DateTime::Max(), Start() + length},
        {"in local time", DateTime::Now().AddDays(1), DateTime::Now() + length},
    };
    for (const auto& test : cases) {
        WallClock::Simulate(Start(), TimeSpan::FromHours(2));
        DateTime saved = test.saved;
        EXPECT_EQ(GameClock::Hold(saved, length), test.held) << test.name;
        EXPECT_EQ(saved.GetKind(), test.saved.GetKind()) << test.name;
        // It never comes back.
        WallClock::Advance(TimeSpan::FromHours(1));
        EXPECT_EQ(GameClock::Hold(saved, length), test.held) << test.name;
    }
}

} // namespace
