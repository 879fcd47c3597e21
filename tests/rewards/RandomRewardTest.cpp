/*
 * Plays through visits of the two carriers, the crane in the hangar and the UFO on the universe
 * map, and through the offer that a tap on one opens. The tests bring a carrier in, let game time
 * run, tap by label or path, then read the popup and the session's reward history. Tests that
 * check the history's counts set it before the carrier comes. The streak test needs no running
 * game and feeds the tier rules directly.
 */
#include "engine/system/Device.h"
#include "engine/ui/RectTransform.h"
#include "persistence/GameSaveFile.h"
#include "persistence/GameSessionModel.h"
#include "rewards/RewardTest.h"
#include "rewards/random/RandomRewardManager.h"
#include "rewards/random/screens/RandomRewardsPopupUI.h"
#include "services/remote/RemoteSettings.h"
#include "ui/hud/PersistentUI.h"
#include "universe/Galaxy.h"
#include "universe/UniverseMap.h"

namespace {

TEST(RandomRewardTiers, AChangeFiresAfterItsStreakOfEqualActions) {
    using enum RandomRewardAction;
    // With a streak of 2 in the rule, the second Watch still leaves the tier at Default. The third
    // moves it to High and puts the streak back to 0, while a Dismiss in between restarts the
    // count at 1.
    const RandomRewardTiersJson rules{{{PrizeTier::Default, {{PrizeTier::High, Watch, 2}}}, {PrizeTier::High, {}}}};
    const struct {
        std::vector<RandomRewardAction> actions;
        PrizeTier tier;
        int streak;
    } cases[] = {
        {{Watch, Watch}, PrizeTier::Default, 2},
        {{Watch, Watch, Watch}, PrizeTier::High, 0},
        {{Watch, Watch, Dismiss, Watch}, PrizeTier::Default, 1},
        {{Watch, Dismiss}, PrizeTier::Default, 1},
    };
    for (const auto& [actions, tier, streak] : cases) {
        RandomRewardsModel history;
        for (const RandomRewardAction action : actions) {
            rules.EvaluateStreak(history, action);
        }
        EXPECT_EQ(history.prizeTier, tier);
        EXPECT_EQ(history.streak, streak);
    }
}

class RandomRewardTest : public RewardTest {
protected:
    static RandomRewardsModel& History() { return Session().Model().randomRewards; }
    static bool IsOffered() { return Session().PersistentUI()->RandomRewardsPopupUI()->IsOpen(); }

    // Five seconds bring the carrier far enough in to be tapped. A failed assertion here leaves
    // only this helper, so the calling test runs on.
    static void MeetCarrier(RandomRewardActorType type, std::string_view name) {
        Session().RandomRewardManager()->ForceSpawn(type);
        Play(5);
        Tap(name);
        ASSERT_TRUE(IsOffered());
    }
};

TEST_F(RandomRewardTest, TheFirstGiftIsFreeAndTheNextCostsAVideo) {
    Start();
    // An empty history makes the coming offer the first one, which shows Free instead of Watch.
    History() = {};
    Number won;
    // The generic amount lets one handler serve both wallets, as the gift may be of either
    // currency. Earnings from other sources add zero.
    const auto count = [&won](auto amount, CurrencyEarnSource source, SourcePosition) {
        won += source == CurrencyEarnSource::RandomEventReward ? Number(amount) : Number::Zero;
    };
    Session().Player().SoftCurrencyWallet().OnEarn.Add(this, count);
    Stars().OnEarn.Add(this, count);

    MeetCarrier(RandomRewardActorType::Crane, "Crane");
    Tap("Free");
    EXPECT_GT(won, Number::Zero);
    EXPECT_EQ(History().iteration, 1);
    // The carrier has to be gone while the reward popup still waits for Continue.
    Play(1.5f);
    EXPECT_FALSE(Shows("Crane"));
    Tap("Popup/Continue");

    Session().UniverseMap()->Open();
    Play(2);
    MeetCarrier(RandomRewardActorType::UFO, "Ufo");
    Tap("Watch");
    // The tap on Watch does not count by itself. The iteration goes from 1 to 2 by the time the
    // offer has closed.
    EXPECT_EQ(History().iteration, 1);
    EXPECT_TRUE(PlayUntil([] { return !IsOffered(); }, 10));
    EXPECT_EQ(History().iteration, 2);
    EXPECT_EQ(History().lastAction, RandomRewardAction::Watch);
}

TEST_F(RandomRewardTest, TheCountdownWaitsForAQuestionAndEndsInADismissal) {
    Start();
    // Starting from Watch makes the change to Dismiss visible at the end, and the count has to go
    // from 3 to 4.
    History() = {.iteration = 3, .lastAction = RandomRewardAction::Watch};
    // The price gives the offer its Pay button. It is set outside the session's model, hence the
    // Reset at the end.
    RemoteSettings::RandomRewards::CustomPrice.Refresh(R"({"currencyType": 1, "value": 1})");
    MeetCarrier(RandomRewardActorType::Crane, "Crane");

    Tap("Buttons/Pay");
    // These 20 s pass behind the question and must not use up the countdown. Each Tap plays 0.3 s
    // as well, so the offer has stood uncovered for about 14.6 s at the first check below and
    // about 16.1 s at the second.
    Play(20);
    Tap("Cancel");
    Play(14);
    EXPECT_TRUE(IsOffered());
    Play(1.5f);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(History().iteration, 4);
    EXPECT_EQ(History().lastAction, RandomRewardAction::Dismiss);
    RemoteSettings::RandomRewards::CustomPrice.Reset();
}

TEST_F(RandomRewardTest, TheCraneComesToRestClearOfTheHudAndOfAllElseToTap) {
    Start();
    for (const int height : {960, 1170}) {
        SCOPED_TRACE(height);
        // A height that is already set needs no restart. After a resize the game starts anew, and
        // the hangar has to be entered again.
        if (Engine::Screen::Height() != height) {
            Engine::Screen::Resize({540, height});
            Restart();
            EnterHangar();
            Play(1);
        }
        Session().RandomRewardManager()->ForceSpawn(RandomRewardActorType::Crane);
        // Its way in takes 8.25 s, and its way out begins as it ends.
        Play(8.3f);
        const auto items = Engine::ScreenSurvey::Items();
        const auto crane = std::ranges::find_if(items, [](const auto& item) { return item.object->Name() == "Crane"; });
        ASSERT_NE(crane, items.end());
        const Engine::Rect area = crane->area;
        EXPECT_GE(area.min.x, 0);
        EXPECT_LE(area.max.x, Engine::Screen::Width());
        EXPECT_TRUE(area.Intersection(Session().PersistentUI()->Header()->ScreenRect()).IsEmpty());
        EXPECT_TRUE(area.Intersection(Session().PersistentUI()->Footer()->ScreenRect()).IsEmpty());
        for (const auto& item : items) {
            // The crane's own parts overlap it by nature and are left out.
            if (item.isTappable && !item.object->IsInside(*crane->object)) {
                EXPECT_TRUE(item.area.Intersection(area).IsEmpty()) << item.object->Path();
            }
        }
        Tap("Crane");
        EXPECT_TRUE(IsOffered());
    }
}

TEST_F(RandomRewardTest, TheCraneCrossesNothingElseToTapOnItsWayInAndOut) {
    Start();
    // One portrait and one landscape screen, as the layout around the crane's path differs between
    // them.
    for (const Engine::Vec2i& size : {Engine::Vec2i(540, 960), Engine::Vec2i(960, 540)}) {
        SCOPED_TRACE(size.x);
        Engine::Screen::Resize(size);
        Restart();
        EnterHangar();
        Play(1);
        Session().RandomRewardManager()->ForceSpawn(RandomRewardActorType::Crane);
        Step();
        int framesSeen = 0;
        // The whole visit, which the crane outlasts on its way out.
        for (int frame = 0; frame < 17 * 60; ++frame) {
            Step();
            const auto items = Engine::ScreenSurvey::Items();
            const auto crane =
                std::ranges::find_if(items, [](const auto& item) { return item.object->Name() == "Crane"; });
            // Frames before the crane shows or after it has left have nothing to compare.
            if (crane == items.end()) {
                continue;
            }
            ++framesSeen;
            for (const auto& item : items) {
                if (item.isTappable && !item.object->IsInside(*crane->object)) {
                    // A fatal check stops at the first overlap, where a plain one could repeat it
                    // for hundreds of frames.
                    ASSERT_TRUE(item.area.Intersection(crane->area).IsEmpty()) << item.object->Path() << " " << frame;
                }
            }
        }
        // Without this the test would also pass if the crane never appeared.
        EXPECT_GT(framesSeen, 5 * 60);
    }
}

TEST_F(RandomRewardTest, ACarrierComesByItselfAndLeavesWithItsHangar) {
    Start();
    ASSERT_TRUE(PlayUntil([] { return Shows("Crane"); }, 25));
    // Changing to the hangar that is already current must not send the crane away, while changing
    // to another one below must.
    Session().ChangeGameContext(Session().CurrentHangar());
    Play(1);
    EXPECT_TRUE(Shows("Crane"));
    Session().ChangeGameContext(HangarId(0, 1));
    Play(1);
    EXPECT_FALSE(Shows("Crane"));
}

TEST_F(RandomRewardTest, CarriersKeepComingAfterAUfoWasRemovedUnderItsOffer) {
    Boot(SampleSave("AfterTutorial"));
    Play(2);
    MeetCarrier(RandomRewardActorType::UFO, "Ufo");
    // Raising both events by hand removes the UFO while its offer is open, without playing a
    // cinematic.
    Session().UniverseMap()->Galaxy()->OnCinematicStart.Raise();
    Session().UniverseMap()->Galaxy()->OnCinematicEnd.Raise();
    Play(1);
    ASSERT_FALSE(Shows("Ufo"));
    // No spawn is forced here, so the manager has to get over the lost UFO and send the next one
    // by itself.
    EXPECT_TRUE(PlayUntil([] { return Shows("Ufo"); }, 55));
}

} // namespace
