#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/roulette/BoostRoulette.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/missions/PlayerMissions.h"
#include "engine/core/GameClock.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "leaders/LeaderTest.h"
#include "persistence/GameSessionModel.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "rewards/Rewards.h"
#include "services/remote/RemoteSettings.h"
#include "store/batteries/IncomeBoostOfferRotation.h"

#include <functional>

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

/// The timers of the game as the clock goes back and comes forward again, in play and between sessions.
class Clock : public LeaderTest {
protected:
    /// Time spent away, with both clocks running on.
    static void Away(double seconds) {
        Paused([&] { Engine::WallClock::Advance(TimeSpan::FromSeconds(seconds)); });
    }
    /// The wall clock alone moved, while no time passes.
    static void MoveClock(double seconds) {
        Paused([&] { Engine::WallClock::Move(TimeSpan::FromSeconds(seconds)); });
    }
    static void Paused(const std::function<void()>& meanwhile) {
        Engine::Application::SetPaused(true);
        meanwhile();
        Engine::Application::SetPaused(false);
        Step();
    }
    /// The game quits, and starts again as a new run after so long, on the same boot or after a restart of the machine.
    static void Closed(double seconds, bool reboots) {
        Engine::Application::Shutdown();
        Engine::GameClock::Reset();
        if (reboots) {
            Engine::WallClock::Move(TimeSpan::FromSeconds(seconds));
            Engine::WallClock::Reboot(TimeSpan::FromSeconds(30));
        } else {
            Engine::WallClock::Advance(TimeSpan::FromSeconds(seconds));
        }
        Platform::UseLocalServices();
        Boot();
    }

    static SuperWorker& Otto() { return Leaders().GetSuperWorker("super_worker_02"); }

    struct Timer {
        const char* name;
        /// Starts it as the player does: a claim, a new battery, a spin, a trigger.
        std::function<void()> start;
        std::function<TimeSpan()> left;
        /// The longest that it waits from when it starts.
        std::function<TimeSpan()> length;
        /// It stops something that is on, rather than bringing something again.
        bool run = false;
        /// It ends at a local midnight at the latest, rather than one length after its start.
        bool calendar = false;
    };

    static std::vector<Timer> Timers() {
        const auto offers = []() -> IncomeBoostOfferModel& {
            return Session().Model().offersModel.incomeBoostOfferModel;
        };
        return {
            {"the daily gift",
             [] { Session().Player().Rewards().SetNextDailyRewardTime(DateTime::Now().Date().AddDays(1)); },
             [] { return Session().Player().Rewards().DailyRewardTimeLeft(); }, [] { return TimeSpan::FromDays(1); },
             false, true},
            {"a battery", [] { IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 2, 4 * 3600); },
             [] {
                 // None is left once it has run out.
                 const auto& boosts = IncomeBoostManager::Current().ActiveIncomeBoosts();
                 return boosts.empty() ? TimeSpan{} : boosts.back()->TimeLeft();
             },
             [] { return TimeSpan::FromHours(4); }, true},
            {"the wheel's rest",
             [] {
                 Session().Model().boostRouletteModel.cooldownEndTime =
                     DateTime::UtcNow().AddSeconds(Session().BoostRoulette().Cooldown());
             },
             [] { return Session().BoostRoulette().RemainingCooldown(); },
             [] { return TimeSpan::FromSeconds(Session().BoostRoulette().Cooldown()); }},
            {"a leader's boost and rest",
             [] {
                 Otto().BoostManager().ResetCooldown();
                 Otto().BoostManager().TriggerBoost();
             },
             [] { return Otto().BoostManager().CooldownEndTime() - DateTime::UtcNow(); },
             [] {
                 return TimeSpan::FromSeconds(Otto().Balance().AbilityDuration() + Otto().Balance().AbilityCooldown());
             }},
            {"a mission slot",
             [] {
                 PlayerMissions& missions = PlayerMissions::Current();
                 missions.ClearCooldowns();
                 missions.FillMissions();
                 missions.ClaimMissionReward(missions.DailyMissions().front()->missionInstanceId);
             },
             [] { return PlayerMissions::Current().CooldownRemaining(); },
             [] { return PlayerMissions::MissionCooldownTime; }},
            {"the battery offers",
             [offers] {
                 offers().offerEndtime = DateTime::Now();
                 IncomeBoostOfferRotation::CreateNewOffers(offers(), IncomeBoostOfferSettings::InForce());
             },
             [offers] { return IncomeBoostOfferRotation::TimeLeft(offers()); },
             [] {
                 return TimeSpan::FromSeconds(
                     std::min<double>(RemoteSettings::Offers::IncomeBoost::OfferDuration.Value(), 86400));
             },
             false, true},
        };
    }

    Clock() {
        Recruit("super_worker_02").ChangeHangar(Earth);
        Step(2);
    }
};

TEST_F(Clock, ATimerCountsDownWhatIsPlayedWithTheClockSetBackAndLeftToRunAndTheClockForwardAgainChangesNothing) {
    const struct {
        const char* how;
        /// The game closed meanwhile: not at all, on the same boot, or across a restart of the machine.
        std::optional<bool> reboots;
    } closings[] = {{"in play", std::nullopt}, {"closed", false}, {"closed across a reboot", true}};
    for (const auto& [how, reboots] : closings) {
        for (const Timer& timer : Timers()) {
            SCOPED_TRACE(std::string(timer.name) + ", " + how);
            timer.start();
            Away(timer.left().TotalSeconds() / 4);
            const TimeSpan left = timer.left();
            const double back = std::min(600.0, left.TotalSeconds() / 4);
            const double tolerance = reboots ? 2 : 0.5;
            const auto expectLeft = [&](double played) {
                EXPECT_NEAR(timer.left().TotalSeconds(), (left - TimeSpan::FromSeconds(played)).TotalSeconds(),
                            tolerance)
                    << "after " << played << " s played";
            };

            MoveClock(-back);
            expectLeft(0);
            if (reboots) {
                Closed(back / 2, *reboots);
            } else {
                Away(back / 2);
            }
            // Across a reboot the game goes by the wall clock, which is still behind where the game clock stood.
            const double counted = reboots == true ? 0 : back / 2;
            expectLeft(counted);
            // Past the time that the clock had shown: no timer waits its set-back again, and none gets back what ran.
            Away(back);
            expectLeft(counted + back);
            // The clock put right again takes nothing, and gives back only what a reboot did not count.
            MoveClock(back);
            expectLeft(1.5 * back);
        }
    }
}

TEST_F(Clock, AClockMovedBackAndForwardAgainGivesNothingAndTakesNothingAndOneSetForwardSkipsTheWait) {
    for (const Timer& timer : Timers()) {
        SCOPED_TRACE(timer.name);
        timer.start();
        Away(timer.left().TotalSeconds() / 4);
        const TimeSpan left = timer.left();
        MoveClock(-60);
        for (int trip = 1; trip <= 3; ++trip) {
            MoveClock(-trip * 86400.0);
            EXPECT_NEAR(timer.left().TotalSeconds(), left.TotalSeconds(), 0.5) << "back " << trip << " days";
            MoveClock(trip * 86400.0);
            EXPECT_NEAR(timer.left().TotalSeconds(), left.TotalSeconds(), 0.5) << "forward " << trip << " days";
        }
        MoveClock(60);
        EXPECT_NEAR(timer.left().TotalSeconds(), left.TotalSeconds(), 0.5);
        MoveClock(timer.length().TotalSeconds());
        EXPECT_LE(timer.left(), TimeSpan{});
    }
}

TEST_F(Clock, ATimerStartedWhileTheClockIsBackRunsItsWholeLength) {
    for (const Timer& timer : Timers()) {
        if (timer.calendar) {
            continue;
        }
        SCOPED_TRACE(timer.name);
        MoveClock(-7200);
        timer.start();
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds(), 0.5);
        Away(600);
        MoveClock(7200);
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds() - 600, 0.5);
        Restart(600);
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds() - 1200, 2);
    }
}

TEST_F(Clock, ARestShortenedByTheBalanceIsHeldToItAndNeverGrowsBack) {
    const TimeSpan length =
        TimeSpan::FromSeconds(Otto().Balance().AbilityDuration() + Otto().Balance().AbilityCooldown());
    Otto().BoostManager().ResetCooldown();
    Otto().BoostManager().TriggerBoost();
    // A day ahead, as a longer rest that a balance has since shortened would have saved it.
    const auto ahead = DateTime::UtcNow().AddDays(1);
    SuperWorkerItemReference(Otto().GetPersistence()).SetCooldownEndTime(ahead.ToBinary());
    EXPECT_NEAR((Otto().BoostManager().CooldownEndTime() - DateTime::UtcNow()).TotalSeconds(), length.TotalSeconds(),
                0.5);
    Away(length.TotalSeconds() / 2);
    EXPECT_NEAR((Otto().BoostManager().CooldownEndTime() - DateTime::UtcNow()).TotalSeconds(),
                length.TotalSeconds() / 2, 0.5);
    Restart(length.TotalSeconds() / 2 + 1);
    EXPECT_TRUE(Otto().BoostManager().BoostAvailable());
}

TEST_F(Clock, TheFreeSwapComesADayAfterTheLastOneHoweverTheClockMoves) {
    PlayerMissions& missions = PlayerMissions::Current();
    missions.FillMissions();
    Session().DailyMissionManager().ConfirmReplaceMission(missions.DailyMissions().front()->missionInstanceId, 0);
    EXPECT_FALSE(missions.HasFreeReplace());
    for (const double move : {-60.0, 60.0, -3 * 86400.0, 3 * 86400.0}) {
        MoveClock(move);
        EXPECT_FALSE(missions.HasFreeReplace()) << move;
    }
    // Set back, and left to run past the time that it had shown.
    MoveClock(-1800);
    Away(86400 - 10);
    EXPECT_FALSE(missions.HasFreeReplace());
    Away(10);
    EXPECT_TRUE(missions.HasFreeReplace());
}

/// Saves that hold one time far ahead of the clock.
class ClockSave : public GameTest {
protected:
    static TimeSpan BatteryLeft() {
        const auto& boosts = IncomeBoostManager::Current().ActiveIncomeBoosts();
        return boosts.empty() ? TimeSpan{} : boosts.front()->TimeLeft();
    }
};

TEST_F(ClockSave, OneTimeFarAheadEndsNoRunningBatteryAndADamagedClockIsRepaired) {
    const DateTime now = DateTime::UtcNow();
    const auto binary = [](DateTime time) { return std::to_string(time.ToBinary()); };
    const std::string session = R"("GameSessionModel": {)";
    // A record on another boot, written an hour after it began.
    const auto clock = [&](DateTime time, const std::string& boot) {
        return R"("GameClock": {"time": )" + binary(time) + R"(, "bootStart": )" + binary(time.AddHours(-1)) +
               R"(, "sinceBoot": 3600, "boot": )" + boot + "},";
    };
    const struct {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"the gift's next time a day beyond its length", R"("nextDailyRewardTime": -8583075460854775808)",
         R"("nextDailyRewardTime": )" + std::to_string(-8583075460854775808 + TimeSpan::FromDays(1).ticks)},
        {"an old record of the clock a day ahead", session,
         session + R"("WallClock": {"latestSeen": )" + binary(now.AddDays(1)) + R"(, "latestShown": )" + binary(now) +
             "},"},
        {"one hangar's last game seventy years ahead", R"("LastGameTime": 5251982162427387904)",
         R"("LastGameTime": )" + binary(now.AddDays(70 * 365))},
        {"a damaged clock, seventy years ahead", session,
         session + R"("GameClock": {"time": )" + binary(now.AddDays(70 * 365)) + R"(, "bootStart": )" +
             binary(now.AddHours(-1)) + R"(, "sinceBoot": 3600, "boot": "another"},)"},
        // Its figures agree, but no save leaves its clock so far ahead of the times that it says had come.
        {"a clock a day ahead of every time in its save", session, session + clock(now.AddDays(1), R"("another")")},
        {"a clock seventy years ahead of every time in its save", session,
         session + clock(now.AddDays(70 * 365), R"("another")")},
        {"a clock whose boot is a number", session, session + clock(now, "5")},
        {"a clock record that is no object", session, session + R"("GameClock": 17,)"},
    };
    for (const auto& [what, from, to] : cases) {
        SCOPED_TRACE(what);
        Engine::WallClock::Simulate(now);
        std::string text = SampleSaveText("LateGame");
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), to);
        PersistenceFileManager::WriteAllText(Persistence::TargetPath(), text);
        Engine::Worker::Drain();
        Boot();
        const TimeSpan left = BatteryLeft();
        ASSERT_GT(left, TimeSpan::FromHours(2.9));
        EXPECT_NEAR((DateTime::UtcNow() - now).TotalSeconds(), 0, 30);
        Engine::WallClock::Move(TimeSpan::FromSeconds(-60));
        Play(2);
        Engine::WallClock::Move(TimeSpan::FromSeconds(60));
        Play(1);
        EXPECT_NEAR(BatteryLeft().TotalSeconds(), (left - TimeSpan::FromSeconds(3)).TotalSeconds(), 0.5);
        Restart();
        EXPECT_NEAR(BatteryLeft().TotalSeconds(), (left - TimeSpan::FromSeconds(3)).TotalSeconds(), 3);
        Engine::Application::Shutdown();
        Platform::UseLocalServices();
    }
}

TEST_F(ClockSave, ASaveWithNoRecordFromAClockThatRanAheadGoesOnFromItsOwnTime) {
    const DateTime now = DateTime::UtcNow();
    // The late game's times were set an hour ahead of this clock: its battery had 2h 59m and a few seconds to run.
    Engine::WallClock::Simulate(now.AddHours(-1));
    PersistenceFileManager::WriteAllText(Persistence::TargetPath(), SampleSaveText("LateGame"));
    Engine::Worker::Drain();
    Boot();
    EXPECT_NEAR(BatteryLeft().TotalMinutes(), 180, 1);
    EXPECT_NEAR((DateTime::UtcNow() - now).TotalSeconds(), 0, 30);
    // It went on from there, and so does the next run.
    Restart();
    EXPECT_NEAR(BatteryLeft().TotalMinutes(), 180, 1);
}

} // namespace
