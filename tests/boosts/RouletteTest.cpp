/*
 * Plays the roulette by touch, from the badge through video, spin and stop to leaving, and
 * compares the rules with the wheel as drawn. Rules() knows the spins left, the slice won and the
 * cooldown; Wheel() holds the sectors on screen. A spin is StartSpin and then StopWheel, and
 * before another the wheel must be ready again, which Tap allows for by waiting for the button.
 * Prizes are paid on leaving, so wallet and boosts are checked after that. Remote settings changed
 * here are reset by the base fixture.
 */
#include "boosts/BoostTest.h"
#include "boosts/roulette/BoostRoulette.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "boosts/roulette/screens/BoostRouletteUIEntryManager.h"
#include "boosts/roulette/screens/RouletteNotificationBadge.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSurvey.h"
#include "inventory/Inventory.h"
#include "production/Player.h"
#include "services/remote/RemoteSceneObject.h"
#include "services/remote/RemoteSettings.h"
#include "ui/hud/PersistentUI.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

class Roulette : public BoostTest {
protected:
    static constexpr std::string_view Badge = "RouletteBadge/Slide";

    static BoostRoulette& Rules() { return BoostRoulette::Current(); }
    static BaseBoostRouletteUI& Screen() { return *Session().PersistentUI()->BoostRouletteUI().Instance(); }
    // Found anew at each call, so no test keeps a wheel from before a restart. Inactive objects
    // are searched too, because the wheel exists while its screen is closed.
    static BoostRouletteUIEntryManager& Wheel() {
        return *Screen().GetInChildren<BoostRouletteUIEntryManager>(Engine::Search::IncludeInactive);
    }

    /// Opens a wheel with these rewards as its only preset, and as many spins, so that a series wins them all.
    static void OpenWith(const std::vector<std::string>& rewards) {
        Start();
        RemoteSettings::BoostRoulette::MaxSpins.SetValue(static_cast<int>(rewards.size()));
        // The doubled braces are fmt escapes for single ones. The separator closes one slice and
        // opens the next, so two rewards A and B become two slices, each with chance 1. The
        // rewards' own braces are safe from fmt, being arguments and not part of the format.
        RemoteSettings::BoostRoulette::RouletteSettings.Refresh(
            fmt::format(R"({{"presets": [{{"rewards": [{{"baseSpinChance": 1, "reward": {}}}]}}]}})",
                        fmt::join(rewards, R"(}, {"baseSpinChance": 1, "reward": )")));
        Tap(Badge);
    }

    // Returns once the video has closed, with the wheel turning until StopWheel.
    static void StartSpin() {
        Tap("Spin");
        WatchVideo();
    }

    static void StopWheel() {
        // Waits for the wheel to rest, not for ReadyToSpin: the won slice is then still in place
        // and can be examined.
        Tap("Stop!");
        ASSERT_TRUE(PlayUntil([] { return !Screen().Spinning(); }, 15));
    }

    /// Judged by where the sectors are drawn, not by what they say of themselves.
    static RouletteSlice SliceUnderPointer() {
        // The pointer stands at the top of the wheel, so the sector whose prize label is highest
        // on the screen is the one under it.
        const auto height = [](const auto& sector) { return sector->Object().Find("Prize/Amount")->Position().y; };
        return std::ranges::max(Wheel().Entries(), {}, height)->Balance();
    }

    static Engine::Rect Drawn(std::string_view path) {
        return Screen().Object().Find(path)->Get<Engine::RectTransform>()->ScreenRect();
    }

    /// How far, in degrees, the pointer's tip is from the nearer edge of a slice on the wheel as it is drawn, less
    /// half the pointer's own width there: below zero, the pointer reaches over into the next slice.
    static float PointerClearance(const RouletteSlice& slice) {
        // Angles are measured at the wheel's centre, between the line to the pointer and the line
        // to the slice's prize label, which marks the slice's middle.
        const Engine::Vec2 centre = Drawn("Frame/Machine/Wheel").Center();
        const Engine::Rect pointer = Drawn("Frame/Machine/Pointer");
        const Engine::Vec2 up = pointer.Center() - centre;
        const Engine::Vec2 middle =
            Wheel().EntryOf(slice).Object().Find("Prize/Amount")->Get<Engine::RectTransform>()->ScreenRect().Center() -
            centre;
        // The cross and dot products give the signed angle between both lines, whatever their
        // lengths; abs drops the side.
        const float offset =
            glm::degrees(std::abs(std::atan2(up.x * middle.y - up.y * middle.x, glm::dot(up, middle))));
        const float pointerHalf = glm::degrees(std::atan2(pointer.Size().x / 2, glm::length(up)));
        // Slices are equally wide, so half of one is 180 / count. With 8 slices, an offset of 10
        // and a pointer half of 5 degrees, 22.5 - 10 - 5 = 7.5 remain.
        return 180 / static_cast<float>(Wheel().Entries().size()) - offset - pointerHalf;
    }
};

TEST_F(Roulette, StopsOnTheSliceThatItPaysAndThenDropsIt) {
    Start();
    Tap(Badge);
    std::vector<std::string> names;
    for (const RouletteSlice& slice : Rules().ActiveBalance()) {
        // A slice id ends in the number of its preset. Without that digit the name stays the same
        // from spin to spin.
        names.push_back(slice->sliceId.substr(0, slice->sliceId.size() - 1));
    }

    for (int spin = 1; spin <= 4; ++spin) {
        StartSpin();
        // Stops after 0.13, 0.26, 0.39 and 0.52 seconds, so that the wheel is caught at different
        // points of its turn.
        Play(0.13f * static_cast<float>(spin));
        StopWheel();
        const RouletteSlice won = Rules().RaffledEntry();
        EXPECT_EQ(SliceUnderPointer(), won);
        EXPECT_EQ(Rules().AvailableSpins(), 4 - spin);
        // Exactly one erased name proves two things: the prize came from this spin's preset, and
        // its slice had not been won before.
        EXPECT_EQ(std::erase_if(names, [&](const auto& name) { return name + std::to_string(spin) == won->sliceId; }),
                  1);
        ASSERT_TRUE(PlayUntil([] { return Wheel().ReadyToSpin(); }));
        // No preset follows the fourth spin, so the wheel is not refilled.
        if (spin == 4) {
            break;
        }
        ASSERT_EQ(Wheel().Entries().size(), names.size());
        // The sectors left keep their order and take the next preset's prizes: after spin 1, the
        // ids that ended in 1 end in 2.
        for (std::size_t index = 0; index < names.size(); ++index) {
            EXPECT_EQ(Wheel().Entries()[index]->Balance()->sliceId, names[index] + std::to_string(spin + 1));
        }
    }
    // The cooldown already runs after the last spin, before anyone leaves.
    EXPECT_TRUE(Rules().OnCooldown());
    EXPECT_FALSE(IsShown("Buttons/Spin"));
}

class RouletteStops : public Roulette, public testing::WithParamInterface<int> {};

TEST_P(RouletteStops, RestThePointerWellInsideThePaidSliceAndTheLastKeepsItThereUntilLeaving) {
    Start();
    // Seeded before the wheel opens, so that a failing parameter can be run again with the same
    // draws.
    Engine::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    Tap(Badge);
    while (Rules().AvailableSpins() > 0) {
        StartSpin();
        // The wait depends on seed and spins left: seed 1 waits 0.55 seconds with 4 left and 0.22
        // with 1 left.
        Play(0.11f * static_cast<float>(GetParam() + Rules().AvailableSpins()));
        StopWheel();
        const RouletteSlice won = Rules().RaffledEntry();
        EXPECT_EQ(SliceUnderPointer(), won);
        EXPECT_GT(PointerClearance(won), 0) << Wheel().Entries().size() << " slices";
        if (Rules().AvailableSpins() > 0) {
            ASSERT_TRUE(PlayUntil([] { return Wheel().ReadyToSpin(); }));
        }
    }
    const RouletteSlice last = Rules().RaffledEntry();
    // After the last spin nothing may move the wheel, so five seconds later the same slice must
    // still be under the pointer.
    Play(5);
    ASSERT_TRUE(IsShown("Leave"));
    ASSERT_EQ(SliceUnderPointer(), last);
    EXPECT_GT(PointerClearance(last), 0);
}

// Range leaves out its end, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, RouletteStops, testing::Range(1, 21));

TEST_F(Roulette, LikePrizesAddUpAndArePaidOnLeaving) {
    // Six rewards mean six spins, which win each of them once in a random order. The expected sums
    // therefore must not depend on that order.
    const std::string stars = R"({"currency": {"type": 1, "amount": 50}})";
    OpenWith({stars, stars, R"({"multiplier": {"value": 2, "duration": 3600}})",
              R"({"multiplier": {"value": 3, "duration": 3600}})", R"({"multiplier": {"value": 4, "duration": 1800}})",
              R"({"item": {"itemId": "boost_income_local_05", "amount": 3}})"});
    const HardCurrencyManager& wallet = Session().Player().HardCurrencyWallet();
    const int before = wallet.Current();
    while (Rules().AvailableSpins() > 0) {
        StartSpin();
        StopWheel();
    }
    EXPECT_TRUE(IsShown("+100"));
    // The screen already counts 50 + 50, but the wallet must not change before leaving.
    EXPECT_EQ(wallet.Current(), before);

    Tap("Leave");
    EXPECT_EQ(wallet.Current(), before + 100);
    EXPECT_EQ(Inventory::Current().GetById("boost_income_local_05")->remainingUses, 3);
    // Sorted by duration, so the order of winning does not matter. Two boosts of 3600 seconds must
    // have become one of 2 + 3 = 5; left apart, they would share a key and only the first, 2 or 3,
    // would be kept.
    std::map<double, float> boosts;
    for (const auto& boost : Boosts().ActiveIncomeBoosts()) {
        boosts.emplace(boost->duration, boost->multiplier);
    }
    EXPECT_THAT(boosts, ElementsAre(testing::Pair(1800, 4), testing::Pair(3600, 5)));
}

TEST_F(Roulette, EachBoostWonIsAnnouncedWithItsOwnMultiplierBesideOnesThatRun) {
    OpenWith({R"({"multiplier": {"value": 2, "duration": 3600}})", R"({"multiplier": {"value": 5, "duration": 900}})"});
    // Already running when the prizes are paid. A popup that showed a total instead of its own
    // prize would count this 2 as well.
    Boosts().ActivateGlobalBoost("RouletteBoost", 2, 7200);
    while (Rules().AvailableSpins() > 0) {
        StartSpin();
        StopWheel();
    }
    Tap("Leave");

    // Gives the text of the first object whose path ends so, or an empty string while there is
    // none.
    const auto shown = [](std::string_view path) {
        for (const auto& item : Engine::ScreenSurvey::Items()) {
            if (item.object->Path().ends_with(path)) {
                return item.text;
            }
        }
        return std::string();
    };
    // Either popup may come first, so they are collected sorted.
    std::multiset<std::pair<std::string, std::string>> announced;
    std::string last;
    for (int popup = 0; popup < 2; ++popup) {
        // A popup takes a tap only after its first second.
        ASSERT_TRUE(PlayUntil(
            [&] { return !shown("Prize/Multiplier/Name").empty() && shown("Prize/Multiplier/Name") != last; }, 2));
        // Remembered so that the wait above passes only for a new popup. This works because the
        // two names differ.
        last = shown("Prize/Multiplier/Name");
        announced.emplace(last, shown("Prize/Multiplier/Icon/RoundBoostIcon/Picture/Multiplier"));
        Play(1.1f);
        Tap("Popup/Continue");
    }
    EXPECT_THAT(announced, ElementsAre(testing::Pair("Production 2x!", "2x"), testing::Pair("Production 5x!", "5x")));
    // The header counts every boost that runs.
    EXPECT_EQ(shown("Header/Multiplier/Total/Label"), "9x");
}

TEST_F(Roulette, LeavingEarlyIsAskedAboutAndPaysEvenATurningWheel) {
    const std::string stars = R"({"currency": {"type": 1, "amount": 7}})";
    OpenWith({stars, stars, stars});
    const HardCurrencyManager& wallet = Session().Player().HardCurrencyWallet();
    const int before = wallet.Current();

    Tap("Spin");
    Tap("SkipVideo");
    // The skipped video gave no spin and nothing was won, so leaving costs nothing: no cooldown,
    // and still 3 spins on return.
    Tap("Leave");
    EXPECT_FALSE(Rules().OnCooldown());
    Tap(Badge);
    EXPECT_EQ(Rules().AvailableSpins(), 3);

    StartSpin();
    StopWheel();
    Tap("Collect & leave");
    Tap("Keep spinning");
    StartSpin();
    // The back key asks the same question as the button, here while the second spin is still
    // turning. That prize counts too: 7 + 7 = 14, with the third spin unused.
    Engine::Input::FeedKey(Engine::Key::Back);
    Tap("Leave");
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_EQ(wallet.Current(), before + 14);
    EXPECT_NEAR(Rules().RemainingCooldown().TotalHours(), 4, 0.001);
    EXPECT_FALSE(IsShown(Badge));
}

TEST_F(Roulette, OnlyTheFirstSpinIsFreeAndALateRewardAfterLeavingSpinsNothing) {
    Start();
    RemoteSettings::BoostRoulette::HasFreeSpin.SetValue(true);
    Tap(Badge);
    Tap("Free spin!");
    // No video comes between the free spin and its stop.
    StopWheel();
    Tap("Spin");
    // Asking for a video uses up no spin; 3 of 4 remain until its reward arrives.
    EXPECT_EQ(Rules().AvailableSpins(), 3);

    const std::array prizes{RoulettePrizeInstanceFactory::CreateInstance(
        Engine::FromJson<BoostRouletteRewardModel>(R"({"multiplier": {"value": 2, "duration": 60}})")
            .RouletteReward())};
    // Leaves through the rules while the video is still pending, so that its reward arrives for a
    // roulette that is over.
    Rules().OnLeaveRoulette(prizes);
    WatchVideo();
    EXPECT_EQ(Rules().AvailableSpins(), 0);
    EXPECT_FALSE(Screen().Spinning());
}

TEST_F(Roulette, CooldownRunsInTheBackgroundAndAcrossARestart) {
    const auto save = SmallHangar();
    save->Model().gameSessionModel.boostRouletteModel.cooldownEndTime = Engine::DateTime::UtcNow().AddHours(3);
    Start(save);
    // Start has already played at least 2 seconds, so at most 8 are left after this jump. Two more
    // must not bring the badge, and the 8 after them pass the end.
    Away(3 * 3600 - 10);
    Play(2);
    EXPECT_FALSE(IsShown(Badge));
    Play(8);
    EXPECT_TRUE(IsShown(Badge));
}

TEST_F(Roulette, ACooldownIsLeftAsItWasByAClockSetBackAndLastsNoLongerThanOneFromNowFromAClockThatRanAhead) {
    const auto save = SmallHangar();
    save->Model().gameSessionModel.boostRouletteModel.cooldownEndTime = Engine::DateTime::UtcNow().AddHours(1);
    Start(save);
    const double cooldown = Rules().Cooldown();
    // The saved hour must be shorter than a full cooldown, or keeping the time left could not be
    // told from starting over.
    ASSERT_GT(cooldown, 3600);
    // With 14400 seconds, 14398 remain after the first Play(2). The jump of 14390 leaves 8, the
    // next two seconds leave 6 with the badge hidden, and the last 8 pass the end.
    const auto lasts = [&](const char* when, double seconds) {
        Play(2);
        EXPECT_NEAR(Rules().RemainingCooldown().TotalSeconds(), seconds - 2, 0.5) << when;
        Away(seconds - 10);
        Play(2);
        EXPECT_FALSE(IsShown(Badge)) << when;
        Play(8);
        EXPECT_TRUE(IsShown(Badge)) << when;
    };
    const auto lastsOneCooldown = [&](const char* when) { lasts(when, cooldown); };

    // What it had when the clock went back, as the check below plays two seconds.
    const double left = Rules().RemainingCooldown().TotalSeconds();
    // Two years back must neither lengthen the cooldown nor restart it: what was left still
    // counts.
    Away(-2 * 365 * 86400.0);
    lasts("set back during the cooldown", left);

    // An end three years ahead is what a clock that ran ahead would have saved. After the restart,
    // one full cooldown from now must replace it.
    Session().Model().boostRouletteModel.cooldownEndTime = Engine::DateTime::UtcNow().AddDays(3 * 365);
    Restart();
    lastsOneCooldown("saved by a clock that ran ahead");
}

TEST_F(Roulette, BadgeSlidesOutAgainAndAgain) {
    Start();
    std::vector<double> expansions;
    Session().PersistentUI()->RouletteNotificationBadge()->OnBadgeExpand.Add(
        this, [&] { expansions.push_back(Engine::Time::Now()); });
    // Two slides are expected 22 seconds apart, so the limit of 35 leaves 13 for the first to
    // come.
    ASSERT_TRUE(PlayUntil([&] { return expansions.size() == 2; }, 35));
    EXPECT_TRUE(IsShown("Spin to win!"));
    EXPECT_NEAR(expansions[1] - expansions[0], 5 + 1 + 15 + 1, 0.3);
}
