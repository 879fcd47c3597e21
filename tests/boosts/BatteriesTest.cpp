/*
 * Runs income boosts in the whole game and checks the total multiplier, the moment a boost ends
 * and what the screen shows. A boost is started by touch from the hub or directly with
 * ActivateGlobalBoost; then Play, Away or Restart moves the time on. The total is the sum of the
 * running boosts, and 1 when none runs. End times are compared with the wall clock, with a small
 * tolerance.
 */
#include "boosts/BoostTest.h"
#include "boosts/batteries/IncomeBoostCatalog.h"
#include "inventory/Inventory.h"
#include "production/Player.h"
#include "store/ads/AdManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class Batteries : public BoostTest {
protected:
    /// The coins that the workers bring in so many seconds.
    static double Income(float seconds) {
        // Held by reference, so that the second Current() sees what came in meanwhile. The result
        // is net: coins spent during Play would lower it.
        const SoftCurrencyManager& coins = Session().Player().SoftCurrencyWallet();
        const Number before = coins.Current();
        Play(seconds);
        return (coins.Current() - before).ToDouble();
    }
};

TEST_F(Batteries, RaiseTheIncomeUntilTheirTimeIsUpEvenAcrossARestart) {
    Start();
    // Long enough for goods made at the old rate to clear the benches.
    const auto steadyIncome = [] {
        Play(30);
        return Income(90);
    };
    const double plain = steadyIncome();
    ASSERT_GT(plain, 0);

    Tap("Batteries");
    Tap("BatteryEntry");
    Tap("Confirm");
    // Read after the tap's own steps, so it can lie slightly after the true end. The later check
    // accepts an end from 0.2 seconds early to 1.2 seconds late.
    const Engine::DateTime end = Engine::DateTime::UtcNow().AddSeconds(600);
    EXPECT_TRUE(IsShown("Total income 2x"));
    EXPECT_TRUE(IsShown("x1"));
    Tap("BoostHub/Frame/Close");
    EXPECT_NEAR(steadyIncome() / plain, 2, 0.3);

    // The income check has used up 120 of the 600 seconds. The game returns with 30 left, so the
    // battery runs out in play and not while closed.
    Restart((end - Engine::DateTime::UtcNow()).TotalSeconds() - 30);
    EnterHangar();
    EXPECT_EQ(Boosts().TotalMultiplier(), 2);
    ASSERT_TRUE(PlayUntil([] { return Boosts().TotalMultiplier() == 1; }));
    EXPECT_NEAR((Engine::DateTime::UtcNow() - end).TotalSeconds(), 0.5, 0.7);
    EXPECT_NEAR(steadyIncome() / plain, 1, 0.15);
}

TEST_F(Batteries, MultipliersAddUpAndEachEndIsAnnouncedWithTheNewTotal) {
    Start();
    std::vector<std::string> ends;
    Boosts().OnSpecificBoostExpired.Add(
        this, [&](const std::string& id) { ends.push_back(fmt::format("{} {}", id, Boosts().TotalMultiplier())); });

    Boosts().ActivateGlobalBoost("RouletteBoost", 3, 4);
    Boosts().ActivateGlobalBoost("RouletteBoost", 2, 2);
    Boosts().ActivateGlobalBoost("InstantBoost", 25, 2);
    EXPECT_TRUE(IsShown("30x"));
    EXPECT_EQ(Boosts().RouletteMultiplier(), 5);
    EXPECT_EQ(Boosts().GetMinimumDurationLeft().TotalSeconds(), 2);

    Play(6);
    // From 3 + 2 + 25 = 30 the total falls to 28, then 3, then 1. The two boosts of 2 seconds are
    // still announced one by one, each after its own multiplier has gone.
    EXPECT_THAT(ends, ElementsAre("RouletteBoost 28", "InstantBoost 3", "RouletteBoost 1"));
    EXPECT_TRUE(IsShown("1x"));
}

TEST_F(Batteries, BoostThatEndsDuringAVideoGoesRightAfterIt) {
    Start();
    Boosts().ActivateGlobalBoost("RouletteBoost", 2, 1);
    AdManager::OnAdStart.Raise();
    // The boost lasts 1 second and is long over after 4, yet it must count until the finish event.
    Play(4);
    EXPECT_EQ(Boosts().TotalMultiplier(), 2);
    AdManager::OnAdFinish.Raise();
    Play(1.1f);
    EXPECT_EQ(Boosts().TotalMultiplier(), 1);
}

TEST_F(Batteries, BoostsThatEndedWhileClosedAreGoneAtTheStart) {
    Start();
    Boosts().ActivateGlobalBoost("RouletteBoost", 3, 100);
    Boosts().ActivateGlobalBoost("RouletteBoost", 5, 1000);
    float totalAtStart = 0;
    // Added before the restart, or the event would be missed. Reading the total inside the event
    // demands that the ended boost is gone by then: 5, not 3 + 5 = 8.
    GameSession::OnGameSessionInitialized.Add(this, [&] { totalAtStart = Boosts().TotalMultiplier(); });
    Restart(500);
    EXPECT_EQ(totalAtStart, 5);
}

TEST_F(Batteries, AClockSetBackLetsNoBoostRunLongerThanItsDuration) {
    Start();
    Boosts().ActivateGlobalBoost("RouletteBoost", 3, 100);
    Play(40);
    // 60 of the 100 seconds are left here. A stored end time alone would now lie two years off;
    // instead about 59 must remain after the next 1.1 seconds.
    Away(-2 * 365 * 86400.0);
    Play(1.1f);
    EXPECT_NEAR(Boosts().GetMinimumDurationLeft().TotalSeconds(), 59, 1.5) << "set back while it runs";
    Play(60);
    EXPECT_EQ(Boosts().TotalMultiplier(), 1);

    Boosts().ActivateGlobalBoost("RouletteBoost", 3, 100);
    Restart(-3 * 365 * 86400.0);
    EXPECT_NEAR(Boosts().GetMinimumDurationLeft().TotalSeconds(), 100, 1.5) << "saved by a clock that ran ahead";
    ASSERT_TRUE(PlayUntil([] { return Boosts().TotalMultiplier() == 1; }, 102));
}

TEST_F(Batteries, UsingTheLastOfAKindLeavesTheOthersInTheHub) {
    Start();
    IncomeBoostCatalog::Instance().GenerateIncomeBoostItemAndAddToInventory(IncomeBoostCatalog::LocalBoost05);
    Tap("Batteries");
    // The save holds two uses of a 2x battery, and their entry is the first that Tap finds. They
    // give 2 + 2 = 4 and use up that kind, so the third tap reaches the added battery: 4 + 5 = 9.
    for (int use = 0; use < 2; ++use) {
        Tap("BatteryEntry");
        Tap("Confirm");
    }
    ASSERT_EQ(Inventory::Current().IncomeBoosts().size(), 1);
    EXPECT_EQ(Boosts().TotalMultiplier(), 4);

    Tap("BatteryEntry");
    Tap("Confirm");
    EXPECT_TRUE(Inventory::Current().IncomeBoosts().empty());
    EXPECT_TRUE(IsShown("Total income 9x"));
}

TEST_F(Batteries, BankWaitsUntilTheHangarWorks) {
    const auto save = SmallHangar();
    // Locked in the save before Start, because Start already enters the hangar.
    save->Model().GetGameInfo(HangarId::FirstHangar).deliver.locked = true;
    Start(save);
    EXPECT_FALSE(IsShown("Batteries"));
    Tap("DelivererButton/Button");
    EXPECT_TRUE(IsShown("Batteries"));
}

TEST_F(Batteries, AVideoNeitherStretchesNorCutsABattery) {
    Start();
    Boosts().ActivateGlobalBoost(IncomeBoostCatalog::LocalBoost00, 2, 15);
    const Engine::DateTime end = Engine::DateTime::UtcNow().AddSeconds(15);
    Tap("RouletteBadge/Slide");
    Tap("Spin");
    WatchVideo();
    // A battery that stood still during the video would end late by the video's length, beyond the
    // 1.2 seconds allowed.
    ASSERT_TRUE(PlayUntil([] { return Boosts().TotalMultiplier() == 1; }));
    EXPECT_NEAR((Engine::DateTime::UtcNow() - end).TotalSeconds(), 0.5, 0.7);
}

TEST_F(Batteries, BankShowsEachBoostInTurnAndTheOneThatEndsFirstLongest) {
    Start();
    Boosts().ActivateGlobalBoost(IncomeBoostCatalog::RouletteBoost, 7, 600);
    Boosts().ActivateGlobalBoost(IncomeBoostCatalog::LaikaBoost, 11, 100);
    // The checks fall at 9, 13 and 17 seconds, so 7x is up for less than 8 seconds in between. The
    // total, 18x, matches neither text, as labels are compared whole.
    for (const auto& [seconds, shown, hidden] : {std::tuple{9.0f, "11x", "7x"}, {4, "7x", "11x"}, {4, "11x", "7x"}}) {
        Play(seconds);
        EXPECT_TRUE(IsShown(shown));
        EXPECT_FALSE(IsShown(hidden));
    }
}
