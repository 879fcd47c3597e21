/*
 * Checks what the hangars earn while the game is paused or closed, and that this time is paid
 * exactly once. The calculator is tested first on plain numbers, with income boosts that overlap,
 * end early or leave gaps. The other tests run the whole game: they move the clock, look at the
 * popup that offers the earnings, take it by collecting, by video or by star credits, and compare
 * the payment with the seconds expected. Listeners on the coin wallet gather the payments, so they
 * have to be added again after a restart. Short absences are paid without a popup, and longer ones
 * count for at most seven days.
 */
#include "boosts/IncomeBoostManager.h"
#include "missions/objectives/Objective.h"
#include "persistence/GameSaveFile.h"
#include "platform/Platform.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "production/wallets/Currency.h"
#include "rewards/RewardTest.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "rewards/idle/IdleRewardCalculator.h"
#include "rewards/idle/IdleRewardUI.h"
#include "store/ads/AdManager.h"
#include "support/Journals.h"
#include "ui/hud/PersistentUI.h"
#include "universe/UniverseMap.h"

#include <functional>

namespace {

// In seconds, the unit that the helpers for moving time take.
constexpr double Day = 86400;

class IdleRewardCalculatorTest : public EngineTest {
protected:
    // The duration runs from the start and not from now, so a boost with a longer duration than
    // its age is still running: 3600 seconds begun 400 ago leave 3200.
    static IncomeBoostActivation Boost(float multiplier, double startedAgo, double duration) {
        IncomeBoostActivation boost;
        boost.multiplier = multiplier;
        boost.startDate = Engine::DateTime::UtcNow().AddSeconds(-startedAgo);
        boost.duration = duration;
        return boost;
    }

    /// Doubling for ten seconds out of every fifteen, up to now.
    static std::vector<IncomeBoostActivation> EndedOneAfterAnother(int count) {
        std::vector<IncomeBoostActivation> boosts;
        // Counts down so that the oldest comes first. The last one starts 15 seconds ago and ends
        // 5 seconds ago.
        for (int index = count; index > 0; --index) {
            boosts.push_back(Boost(2, index * 15.0, 10));
        }
        return boosts;
    }
};

TEST_F(IdleRewardCalculatorTest, BoostsCountWhileTheyRanAndAddUp) {
    // The base rate is 1 a second, so a reward is the idle seconds weighted by the boosts running
    // in them. Multipliers add up: 2 and 3 together make 5, so 300 seconds give 1500, not 1800.
    // Time without a boost counts at 1. In the case of 2.5 beside 2, the first 200 seconds give
    // 500 and the last 100 give 450, together 950.
    const struct {
        const char* what;
        std::vector<IncomeBoostActivation> boosts;
        double idleTime;
        // Written as a sum over the stretches between starts and ends where there are several. For
        // the gap that is 100 seconds at 2, 50 at 1, 100 at 3 and 50 at 1. In the long row each 15
        // seconds give 10 * 2 + 5 = 25.
        double reward;
    } cases[] = {
        {"no boost", {}, 300, 300},
        {"one that runs throughout", {Boost(2, 400, 3600)}, 300, 600},
        {"two at once", {Boost(2, 400, 3600), Boost(3, 400, 3600)}, 300, 1500},
        {"both begun long before", {Boost(2, 10800, 20000), Boost(3, 3600, 12800)}, 300, 1500},
        {"one plugged in beside one begun before", {Boost(2.5, 3900, 14400), Boost(2, 100, 3600)}, 300, 950},
        {"one that ended before", {Boost(3, 1000, 500)}, 300, 300},
        {"one begun before that ended meanwhile", {Boost(3, 400, 200)}, 300, 300 + 200},
        {"a gap counts once", {Boost(2, 300, 100), Boost(3, 150, 100)}, 300, 200 + 50 + 300 + 50},
        {"starts half a second apart", {Boost(2, 300, 3600), Boost(3, 299.5, 3600)}, 300, 1 + 299.5 * 5},
        {"an interval still to come", {Boost(2, 100, 200), Boost(3, 100, 900)}, 300, 500 + 200},
        {"one ends as the next begins", {Boost(2, 300, 100), Boost(3, 200, 100)}, 300, 200 + 300 + 100},
        {"one of no length", {Boost(2, 300, 0), Boost(3, 200, 100)}, 300, 100 + 300 + 100},
        {"a clock set back", {Boost(2, 400, 3600)}, -60, 0},
        {"thousands that ended one after another, with gaps", EndedOneAfterAnother(20000), 20000 * 15, 20000 * 25},
    };
    for (const auto& [what, boosts, idleTime, reward] : cases) {
        // The result is measured against a rate of 1, so reward and seconds can be compared
        // directly. A negative idle time must give 0 and never take coins away.
        EXPECT_NEAR(IdleRewardCalculator::GetIdleReward(Number::One, idleTime, boosts).ToDouble(), reward, 1e-3)
            << what;
    }
}

class IdleRewardTest : public RewardTest {
protected:
    void SetUp() override {
        Start();
        CountPayments();
    }

    // Belongs to the wallet of the running session, so a test that restarts the game calls this
    // again before it looks at payments.
    void CountPayments() {
        const auto count = [this](Number amount, CurrencyEarnSource source, SourcePosition) {
            // Ordinary production also goes through this wallet and must not be mixed in.
            if (source == CurrencyEarnSource::IdleReward) {
                paid += amount;
            }
        };
        Session().Player().SoftCurrencyWallet().OnEarn.Add(this, count);
        // A payment raises one of the two events, depending on whether it was made silently, so
        // listening to both counts it once.
        Session().Player().SoftCurrencyWallet().OnEarnSilent.Add(this, count);
    }

    // False also while the shop hides the popup, although the offer itself still stands.
    static bool IsOffered() { return Session().PersistentUI()->IdleRewardUI()->IsOpen(); }

    /// What was paid since the last call, in seconds of a fifth of all production.
    double TakePaidSeconds() {
        // Idle time pays a fifth of normal production, so dividing by that share turns coins back
        // into seconds: with 100 coins a second in all, a payment of 72000 is 72000 / 20 = 3600
        // seconds. A multiplied payment comes out as that many times the seconds.
        Number production;
        for (const HangarId hangar : Session().AvailableHangars()) {
            production += Session().GameInfoCache().Get(hangar)->ProductionPerSecond();
        }
        // Taking the amount also resets it, so some tests call this only to clear what came
        // before.
        return (std::exchange(paid, {}) / (production * 0.2)).ToDouble();
    }

    /// Hangars that are not on screen also count the moments that a test plays.
    static constexpr double Slack = 4;

    Number paid;
};

TEST_F(IdleRewardTest, EachAbsenceIsPaidOnce) {
    Away(60);
    // A minute is too short for a popup, and the coins are paid at once.
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(TakePaidSeconds(), 60, Slack);

    for (const auto [away, counted] : {std::pair{Day, Day}, {30 * Day, 7 * Day}}) {
        Away(away);
        ASSERT_TRUE(IsOffered());
        // An offer pays nothing until it is taken.
        EXPECT_EQ(TakePaidSeconds(), 0);
        Tap("Collect");
        EXPECT_NEAR(TakePaidSeconds(), counted, Slack);
        // A second return straight afterwards finds no time left to pay, so the same absence
        // cannot be collected twice.
        Away(0);
        EXPECT_NEAR(TakePaidSeconds(), 0, Slack);
    }

    MoveClock(-Day);
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(TakePaidSeconds(), 0, Slack);
    // Putting the clock right again only returns to a moment already paid for, so the day forward
    // is not an absence.
    MoveClock(Day);
    EXPECT_NEAR(TakePaidSeconds(), 0, Slack);
}

TEST_F(IdleRewardTest, OnlyThePauseIsTimeAwayWhicheverScreenIsOpen) {
    const struct {
        const char* what;
        std::function<void()> play;
        // Null where the time away is too short for a popup and is paid without one.
        const char* timeShown;
        // Seconds of the pause alone. Time played on the map does not count, however long it is.
        double counted;
    } cases[] = {
        {"a short pause on the map, and forty minutes played there",
         [] {
             Tap("MapTab/Button");
             Play(2);
             Away(5);
             Play(2400);
             Tap("MapTab/Return");
         },
         nullptr, 5},
        {"ten minutes away on the map, and ten played there",
         [] {
             Tap("MapTab/Button");
             Play(2);
             Away(600);
             Play(600);
             Tap("MapTab/Return");
         },
         "for 10m 00s", 600},
        {"the clock set forward on the map, and ten minutes played there",
         [] {
             Tap("MapTab/Button");
             Play(2);
             MoveClock(3600);
             Play(600);
             Tap("MapTab/Return");
         },
         "for 1h 00m", 3600},
        {"twenty minutes played in the hangar, then ten away",
         [] {
             Play(1200);
             Away(600);
         },
         "for 10m 00s", 600},
    };
    for (const auto& [what, play, timeShown, counted] : cases) {
        Play(1);
        // Clears what the round before left over, so that the sum below belongs to this case
        // alone.
        TakePaidSeconds();
        play();
        // Gives the popup time to open after the last step of the case, such as the return from
        // the map.
        Play(2);
        EXPECT_EQ(IsOffered(), timeShown != nullptr) << what;
        if (timeShown) {
            EXPECT_TRUE(Shows(std::string("Your crews kept working ") + timeShown)) << what;
            Tap("Collect");
        }
        EXPECT_NEAR(TakePaidSeconds(), counted, Slack) << what;
    }
}

TEST_F(IdleRewardTest, PaysWhatItOfferedThoughABatteryEndedWhileAway) {
    // Tripled for the first ten minutes of the hour away.
    IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 600);
    Away(3600);
    ASSERT_TRUE(IsOffered());
    // The battery has run out by now. What it earned must be part of the offer already and not
    // depend on the battery still being listed.
    Play(2);
    Tap("Collect");
    // 600 seconds at 3 and the other 3000 at 1 make 4800.
    EXPECT_NEAR(TakePaidSeconds(), 600 * 3 + 3000, Slack);
}

TEST_F(IdleRewardTest, ABatteryThatEndedWhileTheGameWasClosedStillCounts) {
    IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 600);
    Restart(3600);
    CountPayments();
    Play(1);
    ASSERT_TRUE(IsOffered());
    // The battery has left the list of active ones, yet the payment below includes it: ended ones
    // are kept as long as an unpaid absence overlaps them.
    EXPECT_TRUE(IncomeBoostManager::Current().ActiveIncomeBoosts().empty());
    Tap("Collect");
    EXPECT_NEAR(TakePaidSeconds(), 600 * 3 + 3000, Slack);
    // No hangar's time away reaches back to it now.
    EXPECT_TRUE(IncomeBoostManager::Current().EndedIncomeBoosts().empty());
}

TEST_F(IdleRewardTest, APopupThatWasLeftOpenCannotBuryIt) {
    PersistentUI& hud = *Session().PersistentUI();
    Engine::Instantiate<CloseableUI>("Popups/QuitGameUI", hud.ModalsContainer())->SetActive(true);
    hud.CurrencyConfirmationUI()->ShowConfirmation("", "", [] { return Currency(1, CurrencyType::Hard); }, [] {});
    Away(3600);
    // Both popups were open before the pause. The offer has to open all the same and has to be
    // within reach of a tap.
    ASSERT_TRUE(IsOffered());
    Tap("Collect");
    EXPECT_FALSE(IsOffered());
}

TEST_F(IdleRewardTest, TheVideoTriplesAlthoughItPausesTheGame) {
    Away(3600);
    ASSERT_TRUE(PlayUntil(AdManager::IsReady));
    Tap("Video/Button");
    ASSERT_TRUE(PlayUntil(AdManager::IsShowing));
    // Stands for the pause that a video brings. The return from it must neither pay the offer nor
    // close it, as the reward is due only once the video is over.
    Away(0);
    EXPECT_EQ(TakePaidSeconds(), 0);
    ASSERT_TRUE(PlayUntil([] { return !IsOffered(); }));
    // The tripled payment is divided back, so an untripled one would show as 1200 seconds.
    EXPECT_NEAR(TakePaidSeconds() / 3, 3600, 10);
}

TEST_F(IdleRewardTest, StarCreditsMultiplyBySixOnlyOncePaid) {
    const auto reported = [](std::string_view event) { return std::ranges::count(EventNames(), event); };
    Stars().SetCurrent(25);
    Away(3600);
    Tap("Credits/Button");
    Tap("Cancel");
    // Cancelling the confirmation leaves the offer as it was: nothing spent, nothing paid and no
    // event reported.
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(Stars().Current(), 25);
    EXPECT_EQ(reported("HardCurrencySpent"), 0);
    EXPECT_EQ(reported("IdleReward"), 0);

    Tap("Credits/Button");
    Tap("20");
    EXPECT_FALSE(IsOffered());
    // The 20 credits are taken from 25 at the same step that pays the offer, and the events are
    // sent once for it.
    EXPECT_EQ(Stars().Current(), 5);
    EXPECT_EQ(reported("HardCurrencySpent"), 1);
    EXPECT_EQ(reported("IdleReward"), 1);
    EXPECT_EQ(EventParameter("IdleReward", "source"), "HardCurrency");
    EXPECT_NEAR(TakePaidSeconds() / 6, 3600, Slack);
}

TEST_F(IdleRewardTest, PaysWhatItOfferedThoughTheGamePausedWhileItWasOpen) {
    const auto shownText = [](std::string_view path) {
        // Compares only the end of the path, so the table below can name a label without the popup
        // that holds it.
        for (const auto& item : Engine::ScreenSurvey::Items()) {
            if (item.object->Path().ends_with(path)) {
                return item.text;
            }
        }
        return std::string();
    };
    const struct {
        const char* what;
        const char* shown;
        double multiplier;
        /// More time away while the popup is open, which it offers too.
        double awayWhileOpen;
        const char* timeShown;
        std::function<void()> choose;
    } cases[] = {
        {"collect", "Showcase/Gain/Label", 1, 7200, "for 3h 00m", [] { Tap("Collect"); }},
        {"collect after more than the cap", "Showcase/Gain/Label", 1, 30 * Day, "for 7d 00h", [] { Tap("Collect"); }},
        // The video pauses the game, and the game resumes before the video pays; the time in it is not offered.
        {"video", "Video/Gain/Label", 3, 0, "for 1h 00m",
         [] {
             ASSERT_TRUE(PlayUntil(AdManager::IsReady));
             Tap("Video/Button");
             ASSERT_TRUE(PlayUntil(AdManager::IsShowing));
             Away(60);
             ASSERT_TRUE(PlayUntil([] { return !IsOffered(); }));
         }},
        {"star credits", "Credits/Gain/Label", 6, 1800, "for 1h 30m",
         [] {
             Stars().SetCurrent(25);
             Tap("Credits/Button");
             Tap("20");
             EXPECT_EQ(Stars().Current(), 5);
         }},
    };
    for (const auto& [what, shown, multiplier, awayWhileOpen, timeShown, choose] : cases) {
        // Tripled for the first ten minutes of the hour away. The battery is gone from the list before the popup
        // grows, and what it earned stays.
        IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 600);
        Away(3600);
        ASSERT_TRUE(IsOffered()) << what;
        Play(2);
        // Makes sure that the battery is really gone before the offer grows. Otherwise the test
        // could not tell a kept amount from one worked out anew.
        ASSERT_TRUE(IncomeBoostManager::Current().ActiveIncomeBoosts().empty()) << what;
        Away(awayWhileOpen);
        ASSERT_TRUE(IsOffered()) << what;
        EXPECT_TRUE(Shows(std::string("Your crews kept working ") + timeShown)) << what;
        // Read after the offer has grown and before it is taken, because the popup and its label
        // are gone afterwards.
        const std::string offered = shownText(shown);
        TakePaidSeconds();
        choose();
        EXPECT_FALSE(IsOffered()) << what;
        // Kept aside because TakePaidSeconds resets the sum. The text is compared first, so that
        // the player gets the very amount that was shown.
        const Number paidNow = paid;
        EXPECT_EQ(paidNow.ToNiceString(), offered) << what;
        // The cap limits the time and not the worth. After 30 more days, 7 days less the first
        // hour are added, which is 601200 seconds, and with the 4800 from the boosted hour that
        // makes 606000.
        const double counted = std::min(3600 + awayWhileOpen, 7 * Day) - 3600;
        EXPECT_NEAR(TakePaidSeconds() / multiplier, 600 * 3 + 3000 + counted, Slack) << what;
    }
}

TEST_F(IdleRewardTest, AnOpenOfferGrowsOnlyByTheTimeBetweenAPauseAndItsResume) {
    // While an offer is open, only time beyond the latest moment already counted is added. Setting
    // the clock back takes nothing away, and coming back adds nothing.
    const struct {
        const char* what;
        std::function<void()> whileOpen;
        const char* timeShown;
        double counted;
    } cases[] = {
        {"the clock set back and forward",
         [] {
             MoveClock(-3600);
             MoveClock(3600);
         },
         "for 1h 00m", 3600},
        {"four times",
         [] {
             for (int time = 0; time < 4; ++time) {
                 MoveClock(-3600);
                 MoveClock(3600);
             }
         },
         "for 1h 00m", 3600},
        {"set back, then forward further",
         [] {
             // An hour back and two forward end one hour later than the offer did, so one hour is
             // added.
             MoveClock(-3600);
             MoveClock(7200);
         },
         "for 2h 00m", 7200},
        {"played with it open",
         [] {
             Play(600);
             // The 600 seconds played before do not count; this second does. It is too little to
             // change the text, but the sum below includes it.
             Away(1);
         },
         "for 1h 00m", 3601},
        {"set back a week", [] { MoveClock(-7 * Day); }, "for 1h 00m", 3600},
        // Too few star credits lead to the shop, which hides the popup until it closes.
        {"played in the shop",
         [] {
             Stars().SetCurrent(5);
             Tap("Credits/Button");
             Tap("Go to the shop");
             ASSERT_FALSE(IsOffered());
             Play(600);
             // The offer is hidden but still open, so this pause has to reach it as well.
             Away(1);
             Engine::Input::FeedKey(Engine::Key::Back);
             Play(2);
         },
         "for 1h 00m", 3601},
    };
    // The clock is not put right between the rounds. After the case that sets it back a week, the
    // next hour away must still count in full from where the clock then stands.
    for (const auto& [what, whileOpen, timeShown, counted] : cases) {
        Away(3600);
        ASSERT_TRUE(IsOffered()) << what;
        whileOpen();
        ASSERT_TRUE(IsOffered()) << what;
        EXPECT_TRUE(Shows(std::string("Your crews kept working ") + timeShown)) << what;
        Tap("Collect");
        EXPECT_NEAR(TakePaidSeconds(), counted, Slack) << what;
    }
}

TEST_F(IdleRewardTest, AnOfferThatWasNotTakenSurvivesARestart) {
    Away(3600);
    // Shutting the game with the offer open keeps it in the save. The hour closed is added to the
    // first, which gives the two hours below.
    Restart(3600);
    Play(1);
    EXPECT_TRUE(Shows("Your crews kept working for 2h 00m"));
}

TEST_F(IdleRewardTest, WhatIsCollectedOnTheMapAfterAPauseIsNotOfferedAgainInTheHangar) {
    // A start opens on the map, where the return from a pause offers nothing of its own.
    Restart(3600);
    CountPayments();
    Play(1);
    ASSERT_TRUE(Session().UniverseMap()->IsOpen());
    Away(600);
    EXPECT_TRUE(Shows("Your crews kept working for 1h 10m"));
    // The hour closed and the ten minutes paused on the map are a single offer of 3600 + 600 =
    // 4200 seconds.
    Tap("Collect");
    EXPECT_NEAR(TakePaidSeconds(), 4200, Slack);
    EnterHangar();
    // Collecting on the map has to settle every hangar, or entering one would offer the same time
    // again.
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(TakePaidSeconds(), 0, Slack);
}

TEST_F(IdleRewardTest, AnOfferLeftOpenOverARestartAddsOnlyTheTimeTheGameWasClosed) {
    const auto collect = [] { Tap("Collect"); };
    const auto video = [] {
        ASSERT_TRUE(PlayUntil(AdManager::IsReady));
        Tap("Video/Button");
        ASSERT_TRUE(PlayUntil([] { return !IsOffered(); }));
    };
    // The listeners belong to the session that ended, so they are added again before anything can
    // be collected. A start opens on the map, hence the step into the hangar.
    const auto restart = [this](double closed) {
        Restart(closed);
        CountPayments();
        Play(1);
        EnterHangar();
    };
    const struct {
        const char* what;
        /// From an offer of an hour away, open on the screen.
        std::function<void()> leave;
        const char* timeShown;
        std::function<void()> choose;
        double multiplier;
        // In seconds at the base rate and before the multiplier, so a battery makes it larger than
        // the time that the popup shows.
        double counted;
    } cases[] = {
        {"played with it open, started again at once",
         [&] {
             Play(600);
             restart(0);
         },
         "for 1h 00m", collect, 1, 3600},
        {"closed for an hour",
         [&] {
             Play(600);
             restart(3600);
         },
         "for 2h 00m", collect, 1, 7200},
        {"over two starts",
         [&] {
             Play(600);
             // The offer is saved and taken up twice. Neither the ten minutes played in between
             // nor the first half hour may be counted again.
             restart(1800);
             Play(600);
             restart(1800);
         },
         "for 2h 00m", collect, 1, 7200},
        // The last save came as the game went to the background; it was ended there.
        {"killed in the background",
         [&] {
             Play(600);
             Engine::Application::SetPaused(true);
             // Without this the restart would save once more on its way out, which a game killed
             // in the background cannot do.
             Session().StopSaving();
             restart(1800);
         },
         "for 1h 30m", collect, 1, 5400},
        {"hidden by the shop",
         [&] {
             Stars().SetCurrent(5);
             Tap("Credits/Button");
             Tap("Go to the shop");
             ASSERT_FALSE(IsOffered());
             Play(600);
             // An offer that the shop was hiding is saved too, and it opens again after the start.
             restart(1800);
         },
         "for 1h 30m", collect, 1, 5400},
        {"the video", [&] { restart(1800); }, "for 1h 30m", video, 3, 5400},
        {"closed beyond the cap", [&] { restart(30 * Day); }, "for 7d 00h", collect, 1, 7 * Day},
        // A battery that ran only while the popup was open does not multiply the time closed.
        {"a battery while it was open",
         [&] {
             IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 600);
             Play(600);
             // The battery ended before the game was closed, so the hour closed counts at 1 and
             // the total stays at 7200.
             restart(3600);
         },
         "for 2h 00m", collect, 1, 7200},
        {"a battery while the game was closed",
         [&] {
             Play(600);
             IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 600);
             // The first hour is already settled at 3600. The hour closed is worth 600 * 3 + 3000
             // = 4800, so the whole comes to 8400 for two hours shown.
             restart(3600);
         },
         "for 2h 00m", collect, 1, 3600 + 600 * 3 + 3000},
        // The clock put right again gives nothing; then the time away counts.
        {"the clock set back while closed",
         [&] {
             Play(600);
             // The start finds a clock two hours behind the save. The held hour must survive this,
             // and moving the clock forward again must add nothing to it.
             restart(-7200);
             MoveClock(7200);
             ASSERT_TRUE(Shows("Your crews kept working for 1h 00m"));
             Away(1800);
         },
         "for 1h 30m", collect, 1, 5400},
    };
    for (const auto& [what, leave, timeShown, choose, multiplier, counted] : cases) {
        Away(3600);
        ASSERT_TRUE(IsOffered()) << what;
        leave();
        ASSERT_TRUE(IsOffered()) << what;
        EXPECT_TRUE(Shows(std::string("Your crews kept working ") + timeShown)) << what;
        // Clears the sum, so that only what the choice itself pays is measured.
        TakePaidSeconds();
        choose();
        EXPECT_FALSE(IsOffered()) << what;
        EXPECT_NEAR(TakePaidSeconds() / multiplier, counted, Slack) << what;

        // What was paid is gone from the save: the next start offers only the time since.
        restart(60);
        EXPECT_FALSE(IsOffered()) << what;
        Away(3600);
        EXPECT_TRUE(Shows("Your crews kept working for 1h 00m")) << what;
        Tap("Collect");
        // The next absence starts from a clean state and pays its own hour, with nothing left over
        // from the offer before.
        EXPECT_NEAR(TakePaidSeconds(), 3600, Slack) << what;
    }
}

TEST_F(IdleRewardTest, AHeldOfferPaysAtMostWhatAnOfferOfTheWholeCapWould) {
    const HangarId here = Session().CurrentHangar();
    // This rate already holds the idle share, so it needs no fifth as in TakePaidSeconds.
    const auto rateOf = [](HangarId hangar) {
        return HangarIdleRewardManager::GetIdleRewardPerSecond(*Session().GameInfoCache().Get(hangar));
    };
    // The most that this hangar can be owed without a boost: seven days at its idle rate.
    const Number wholeCap = rateOf(here) * (7 * Day);
    const struct {
        const char* what;
        // Written into the save in place of the amount that the game held there.
        Number held;
        // An amount above the limit is cut to it, one just below is paid unchanged, and one that
        // is no number pays nothing.
        Number paidHere;
    } cases[] = {
        {"huge", Number(9.9, std::numeric_limits<std::int32_t>::max()), wholeCap},
        {"just over", wholeCap * 1.001, wholeCap},
        {"just under", wholeCap * 0.999, wholeCap * 0.999},
        {"no number", Number(std::numeric_limits<double>::quiet_NaN()), Number::Zero},
    };
    for (const auto& [what, held, paidHere] : cases) {
        Away(3600);
        ASSERT_TRUE(IsOffered()) << what;
        // The shutdown writes the open offer to the save, which is then loaded, changed and booted
        // again as a save from outside would be.
        Engine::Application::Shutdown();
        const auto save = SavedGame();
        GameInfoModel& record = save->Model().GetGameInfo(here);
        // Zero would mean that no offer was held, and changing the amount would then prove
        // nothing.
        ASSERT_NE(record.heldIdleRewardUntil, 0) << what;
        record.heldIdleReward = held;
        // Set up again for the new start, and before the boot that uses the services.
        Platform::UseLocalServices();
        Boot(save);
        CountPayments();
        Play(1);
        EnterHangar();
        ASSERT_TRUE(IsOffered()) << what;

        // The other hangars pay the hour that they held, and every hangar the moments played since the save.
        Number elsewhere;
        Number allRates;
        for (const HangarId hangar : Session().AvailableHangars()) {
            // Only the save record of this hangar was changed, so the others must still pay their
            // full hour.
            elsewhere += hangar == here ? Number::Zero : rateOf(hangar) * 3600;
            allRates += rateOf(hangar);
        }
        // Drops what came in since the start, so that the sum is that of the collected offer.
        paid = {};
        Tap("Collect");
        EXPECT_FALSE(IsOffered()) << what;
        // Compared in coins and not in seconds, because this hangar is paid for a different length
        // of time than the others.
        EXPECT_NEAR(paid.ToDouble(), (paidHere + elsewhere).ToDouble(), (allRates * Slack).ToDouble()) << what;
    }

    // A battery makes an offer close to the cap worth more than the cap's time alone, and so one of the whole cap.
    IncomeBoostManager::Current().ActivateGlobalBoost("RouletteBoost", 3, 3600);
    Away(7 * Day - 3600);
    ASSERT_TRUE(IsOffered());
    Restart();
    CountPayments();
    Play(1);
    EnterHangar();
    ASSERT_TRUE(IsOffered());
    Tap("Collect");
    // The battery's hour counts three times and the remaining 7 * Day - 7200 seconds once: 10800 +
    // 597600 = 608400. That is an hour more than the cap's 604800 and must not be cut back to it
    // after the restart.
    EXPECT_NEAR(TakePaidSeconds(), 7 * Day - 2 * 3600 + 3 * 3600, Slack);
}

TEST_F(IdleRewardTest, EachHangarFeedsOnlyItsOwnRocket) {
    const GameInfo& earth = *Session().GameInfoCache().Get(HangarId::FirstHangar);
    RocketBuildObjective& rocket = *earth.CurrentRocketBuildObjective();
    // Set far out of reach, so that the rocket is not finished and replaced while its progress is
    // measured.
    rocket.goal = Number(1, 20);
    const Number before = rocket.current;

    // Paused and resumed directly with nothing played in between, so that ordinary production does
    // not reach the rocket.
    Engine::Application::SetPaused(true);
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(100));
    Engine::Application::SetPaused(false);
    // Divided by the production of this hangar alone: 100 seconds at a fifth are 20 seconds of it.
    // Income from another hangar would push the result above that.
    EXPECT_NEAR(((rocket.current - before) / earth.ProductionPerSecond()).ToDouble(), 100 * 0.2, 0.5);
}

} // namespace
