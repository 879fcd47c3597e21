#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/roulette/BoostRoulette.h"
#include "challenges/missions/DailyMissionManager.h"
#include "challenges/missions/PlayerMissions.h"
#include "engine/core/TimerClock.h"
#include "engine/system/Application.h"
#include "gamedata/leaders/SuperWorkerBalance.h"
#include "leaders/LeaderTest.h"
#include "persistence/GameSessionModel.h"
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
    static void Away(double seconds) {
        Engine::Application::SetPaused(true);
        Engine::WallClock::Advance(TimeSpan::FromSeconds(seconds));
        Engine::Application::SetPaused(false);
        Step();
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
                     Engine::TimerClock::Now().AddSeconds(Session().BoostRoulette().Cooldown());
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

TEST_F(Clock, ATimerStandsAsItWasOnceTheClockHasComeBackAndWaitsNoLongerThanItsLengthMeanwhile) {
    const struct {
        const char* how;
        std::function<void(double)> move;
        /// A restart plays on for a moment.
        double tolerance;
    } moves[] = {
        {"in play", Away, 0.5},
        {"between sessions", [](double seconds) { Restart(seconds); }, 2},
    };
    for (const auto& [how, move, tolerance] : moves) {
        for (const Timer& timer : Timers()) {
            SCOPED_TRACE(std::string(timer.name) + ", " + how);
            const TimeSpan length = timer.length();
            timer.start();
            Away(timer.left().TotalSeconds() / 4);
            TimeSpan left = timer.left();
            const auto standsAsItWas = [&] {
                EXPECT_NEAR(timer.left().TotalSeconds(), left.TotalSeconds(), tolerance);
                left = timer.left();
            };
            ASSERT_GT(left, TimeSpan{});

            // A short set-back makes a wait wait until the clock reaches the time again, and leaves a run what it had.
            move(-60);
            EXPECT_NEAR(timer.left().TotalSeconds(),
                        (timer.run ? left : std::min(left + TimeSpan::FromSeconds(60), length)).TotalSeconds(),
                        tolerance);
            move(60);
            standsAsItWas();

            // A long one holds a wait to its whole length from now, and takes nothing once the clock is back.
            for (int trip = 0; trip < 2; ++trip) {
                move(-2 * 86400);
                EXPECT_LE(timer.left(), length + TimeSpan::FromSeconds(1));
                if (timer.run) {
                    standsAsItWas();
                } else {
                    EXPECT_GT(timer.left(), left);
                }
                move(2 * 86400);
                standsAsItWas();
            }
        }
    }
}

TEST_F(Clock, ATimerStartedWhileTheClockIsBackRunsItsWholeLengthAndKeepsWhatIsLeftOnceTheClockIsForwardAgain) {
    for (const Timer& timer : Timers()) {
        if (timer.calendar) {
            continue;
        }
        SCOPED_TRACE(timer.name);
        Away(-7200);
        timer.start();
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds(), 0.5);
        Away(600);
        Away(7200);
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds() - 600, 0.5);
        Restart(600);
        EXPECT_NEAR(timer.left().TotalSeconds(), timer.length().TotalSeconds() - 1200, 2);
    }
}

TEST_F(Clock, AGiftThatCameDueWhileTheClockIsBackStaysDueAsTheClockNearsItsTime) {
    const auto rewards = []() -> Rewards& { return Session().Player().Rewards(); };
    rewards().SetNextDailyRewardTime(DateTime::Now().Date().AddDays(1));
    const double left = rewards().DailyRewardTimeLeft().TotalSeconds();
    Away(-2 * 86400);
    Away(86400);
    EXPECT_TRUE(rewards().IsRewardAvailable());
    // Within a day of its saved time, and still behind the latest time seen.
    Away(left + (86400 - left) / 2);
    EXPECT_TRUE(rewards().IsRewardAvailable());
    Restart(60);
    EXPECT_TRUE(rewards().IsRewardAvailable());
}

TEST_F(Clock, AClockLeftBackRunsEachTimerOutWithinItsLength) {
    for (const Timer& timer : Timers()) {
        SCOPED_TRACE(timer.name);
        const TimeSpan length = timer.length();
        timer.start();
        Away(-3 * 365 * 86400.0);
        EXPECT_NEAR(timer.left().TotalSeconds(), length.TotalSeconds(), 1);
        Restart(length.TotalSeconds() / 2);
        EXPECT_NEAR(timer.left().TotalSeconds(), length.TotalSeconds() / 2, 1) << "the wait goes on across a restart";
        Away(length.TotalSeconds() / 2 + 1);
        EXPECT_LE(timer.left(), TimeSpan{});
        Away(3 * 365 * 86400.0);
    }
}

TEST_F(Clock, TheFreeSwapComesADayAfterTheLastOneHoweverTheClockMoves) {
    PlayerMissions& missions = PlayerMissions::Current();
    missions.FillMissions();
    Session().DailyMissionManager().ConfirmReplaceMission(missions.DailyMissions().front()->missionInstanceId, 0);
    EXPECT_FALSE(missions.HasFreeReplace());
    for (const double move : {-60.0, 60.0, -3 * 86400.0, 3 * 86400.0, 86400.0 - 10}) {
        Away(move);
        EXPECT_FALSE(missions.HasFreeReplace()) << move;
    }
    Away(10);
    EXPECT_TRUE(missions.HasFreeReplace());
}

} // namespace
