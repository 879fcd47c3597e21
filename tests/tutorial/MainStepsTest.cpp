/*
 * Plays the main tutorial sequence inside the booted game and checks that it gets through
 * restarts, crashes, missed targets, open shops and skipped purchases. Each test boots a save,
 * either at the beginning or with progress written in for one step, then plays frames and taps
 * until the situation it needs has come, and reads the screens, coins or running step. Saves have
 * to be edited before the boot. Most walking follows the companion's speech and the pointing hand,
 * so a test reaches its situation by the route a player would take.
 */
#include "app/SpaceCenterSession.h"
#include "boosts/batteries/screens/TotalMultiplierUI.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/Inventory.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "inventory/opening/LootBoxManager.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerBoostManager.h"
#include "missions/MissionBuilder.h"
#include "missions/launch/MinigameCollectible.h"
#include "missions/launch/MinigameCompanion.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/results/EndGameUI.h"
#include "missions/rockets/RocketManager.h"
#include "missions/rockets/RocketTransport.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/RocketUI.h"
#include "production/areas/BaseWorkArea.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/currency/NoMoneyState.h"
#include "production/screens/world/UnderConstructionWorkAreaUI.h"
#include "research/screens/ResearchCenterTab.h"
#include "rewards/idle/IdleRewardUI.h"
#include "services/remote/RemoteSettings.h"
#include "store/purchases/IAPManager.h"
#include "tutorial/TutorialTest.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/OpenSettingsButton.h"
#include "ui/hud/PersistentUI.h"

namespace {

using enum TutorialStepId;
constexpr auto Main = TutorialSequenceId::Main;

class MainSteps : public TutorialTest {
protected:
    // Asks about the main sequence alone, so a dynamic step that runs beside it makes no
    // difference to the answer.
    static bool IsRunning(TutorialStepId step) { return Tutorial().InProgress(Main, step); }

    static void PlayInto(TutorialStepId step) {
        // The bound of 100 rounds turns a tutorial that is stuck before the step into a failure
        // and not a hang. The assertion after the loop leaves only this helper when it fails; the
        // calling test goes on with the failure recorded.
        for (int rounds = 0; rounds < 100 && !IsRunning(step); ++rounds) {
            FollowTutorial();
        }
        ASSERT_TRUE(IsRunning(step));
    }

    /// A game on Earth that has come as far as the step.
    static void BootAt(TutorialStepId step, int rockets, int substep = 0,
                       const std::shared_ptr<GameSaveFile>& save = QuietSave()) {
        GameSessionModel& model = save->Model().gameSessionModel;
        // Progress names the step before the wanted one, so the session starts on the wanted step,
        // at the given substep.
        model.tutorial.SequenceOf(Main) = {Main, static_cast<int>(step) - 1, substep};
        model.totalRocketsLaunched = rockets;
        // With the first hangar as the only one available, a later arrival in another hangar can
        // only come from what happens during the test.
        model.availableHangars = {HangarId::FirstHangar};
        model.currentHangar = HangarId::FirstHangar;
        Boot(save);
        Play(1);
    }

    /// Whatever the companion has to say over them.
    static void TapThroughResults() {
        // Each round waits 0.7 before it taps, and the whole is bounded at 60 taps. If the results
        // are not open, nothing is tapped and the helper passes.
        for (int taps = 0; taps < 60 && Session().EndGameUI()->IsOpen(); ++taps) {
            Play(0.7f);
            const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) / 2.0f;
            // The pointer goes to the middle of the screen and not to a chosen object, so the tap
            // reaches whatever lies on top there. Press and release get a frame each, so that the
            // game sees both.
            Engine::Input::FeedPointerDown(middle);
            Step();
            Engine::Input::FeedPointerUp(middle);
            Step();
        }
        ASSERT_FALSE(Session().EndGameUI()->IsOpen());
    }

    static void ExpectToReachTheMoon() {
        // Waits for the whole sequence to end, not for one step. Running out of the 30 rounds is
        // not checked by itself; the hangar tells whether the journey was made.
        for (int rounds = 0; rounds < 30 && Tutorial().InProgress(Main); ++rounds) {
            FollowTutorial();
        }
        EXPECT_EQ(Session().CurrentHangar(), HangarId(0, 1));
    }
};

TEST_F(MainSteps, TheFirstHangarAndItsThreeAreasArePaidForOnceWhateverTheRestarts) {
    Boot();
    EXPECT_EQ(Session().TutorialModel().dynamicSequence.steps.size(), 18u);
    while (IsRunning(GreetPlayerGalaxy)) {
        Play(1);
        TapCompanion();
    }
    ASSERT_TRUE(IsRunning(EnterFirstSpaceCenter));
    Restart();
    Play(1);
    // The balance equals the hangar's price exactly, so the restart neither lost the coins nor
    // gave them a second time.
    EXPECT_EQ(Stage::Coins().Current(),
              BalanceDatabase::Instance().GetHangarBalance(HangarId::FirstHangar)->UnlockCost());
    Tap(*PointedAt());
    // Restarts straight after the purchase, before its result is looked at, so the hangar has to
    // be in the save already for the next tap to lead on to HireDeliverer.
    Restart();
    Play(1);
    Tap(*PointedAt());
    ASSERT_TRUE(IsRunning(HireDeliverer));
    Restart();
    // The areas' money was given before this restart. A second grant would show here as more than
    // 300.
    EXPECT_EQ(Stage::Coins().Current(), Number(300));
}

TEST_F(MainSteps, NoRocketStandsAnywhereBeforeTheFirstEngineerIsHiredAndThenItsBuildingStartsAtTheTower) {
    // Counts only renderers active in the hierarchy, so parts under a hidden parent count as not
    // drawn. The rocket is looked up anew at each call, which lets the same lambda serve after the
    // restart further down.
    const auto drawnParts = [] {
        const auto parts = Mission().MissionBuilder()->Rocket()->GetAllInChildren<Engine::MeshRenderer>();
        return std::ranges::count_if(parts, [](const auto& part) { return part->Object().IsActiveInHierarchy(); });
    };
    Boot();
    PlayInto(HireEngineer);
    const RocketTransport& transport = *Mission().MissionBuilder()->Transport();
    ASSERT_FALSE(transport.HasReachedDestination());
    EXPECT_EQ(drawnParts(), 0) << "at the launch pad";

    // Frame by frame, from the launch pad through the hire to the tower.
    const auto floor = Mission().EngineerWorkAreas().front();
    for (int turns = 0; turns < 10 && !transport.HasReachedDestination(); ++turns) {
        // The count is checked before every frame, so a rocket that shows for a single frame on
        // the way is caught. Ten turns of 80 frames allow 800 frames in all.
        for (int frame = 0; frame < 80 && !transport.HasReachedDestination(); ++frame) {
            ASSERT_EQ(drawnParts(), 0) << (floor->IsLocked() ? "at the launch pad" : "on its way to the tower");
            Step();
        }
        // Taps are needed only until the engineer's floor is unlocked. After that the loop just
        // lets the transport travel.
        if (floor->IsLocked()) {
            View() ? TapCompanion() : Tap(*PointedAt());
        }
    }
    ASSERT_TRUE(transport.HasReachedDestination());
    // Gives the rocket one frame after its arrival to show its first parts.
    Step();
    EXPECT_GT(drawnParts(), 0) << "at the tower";
    Restart();
    Play(1);
    EXPECT_GT(drawnParts(), 0) << "after a restart";
}

TEST_F(MainSteps, ACrashInTheFirstLaunchCountsItOnceAndShowsNoResults) {
    Boot();
    PlayInto(TutorialStepId::BuyPayload);
    EXPECT_TRUE(std::ranges::all_of(Mission().AllWorkAreas(), &BaseWorkArea::AutoWork));
    Launch();
    Crash();
    // The tutorial stands past the launch step, so the player is not asked to launch again. A
    // count of exactly 1 below rules out both a lost launch and one counted twice.
    EXPECT_TRUE(IsRunning(FirstPlanetProgress));
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 1);
}

TEST_F(MainSteps, TheCargoSpeechFitsABarThatFilledWhileTheUpgradesWereOpen) {
    Boot();
    PlayInto(TutorialStepId::BuyPayload);
    Mission().RocketUI()->ShowUpgradeUI(*Mission().AllWorkAreas().back());
    // Earns the whole goal behind the open upgrades, so the bar goes to full with no chance for
    // the speech in between. The ratio checked after the speech shows that it was still full then.
    Earn(Build().goal);
    Play(2);
    EXPECT_FALSE(View()) << "the companion waits for the upgrades to close";
    Engine::Input::FeedKey(Engine::Key::Back);
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_buy_payload_01", 5));
    EXPECT_GE(Stage::BuildRatio(), 1.0f);
    // It may come at any point from half the bar to all of it, so it names no share of the build.
    for (const std::string_view share : {"Halfway", "half"}) {
        // The search minds upper and lower case, so "half" alone would miss a sentence that begins
        // with "Halfway".
        EXPECT_EQ(CompanionView::PagesOf("Main/tutorial_buy_payload_01").front().find(share), std::string::npos);
    }
}

TEST_F(MainSteps, TheCrateSpeechAfterALaunchWhoseTargetsWereMissedCallsItNoPerfectOne) {
    // A player who has no leader's card yet.
    const auto save = QuietSave();
    // The cards have to go before BootAt, which starts the session from this save.
    std::erase_if(save->Model().playerModel.inventory.inventory,
                  [](const auto& item) { return item->itemClass == ItemClasses::SuperWorker; });
    BootAt(NewLeaderUnlocked, 1, 0, save);
    Launch();
    AwaitResults();
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_new_leader_unlocked_01"));
    EXPECT_EQ(CompanionView::PagesOf("Main/tutorial_new_leader_unlocked_01").front().find("perfect"),
              std::string::npos);
}

TEST_F(MainSteps, TheFirstLaunchsCompanionTellsATargetLeftAloneFromOneTappedShortAndOneFilled) {
    BootAt(LaunchFirstRocket, 0);
    Launch();
    const auto said = [] {
        // Inactive objects are searched too, so the companion is found even while it is hidden.
        const auto companion = Mission().Minigame()->GetInChildren<MinigameCompanion>(Engine::Search::IncludeInactive);
        return companion->Object().Find("Bubble/Speech")->Get<Engine::Label>()->Text();
    };
    int resolved = 0;
    // The handler keeps a reference to the local count, so it is removed under the same owner, the
    // mission, before the count goes out of scope.
    RocketLaunchMinigame::OnCollectibleExpired.Add(&Mission(), [&resolved](bool) { ++resolved; });
    struct Target {
        int taps;
        std::string_view reaction;
    };
    for (const auto& [taps, reaction] :
         {Target{0, "Main/minigame_29_untouched"}, Target{2, "Main/minigame_29_negative"},
          Target{MinigameCollectible::MAXIMUM_TAPS, "Main/minigame_29_positive"}}) {
        Engine::Ref<MinigameCollectible> target;
        // The single equals sign is meant: the lambda stores the target it finds and reports
        // whether there was one.
        ASSERT_TRUE(PlayUntil([&] { return target = Mission().Minigame()->GetInChildren<MinigameCollectible>(); }, 20));
        // Taken before the taps, because a target that is tapped full may resolve during the last
        // click. Counting afterwards would then wait for an expiry that had already happened.
        const int before = resolved;
        for (int tap = 0; tap < taps; ++tap) {
            target->GetInChildren<Engine::Button>()->Click();
        }
        ASSERT_TRUE(PlayUntil([&] { return resolved > before; }, 5));
        EXPECT_TRUE(PlayUntil([&] { return said() == Engine::Localization::Translate(reaction); }, 1)) << said();
        // Waits until this target is gone, or the next round's search could find it again instead
        // of a fresh one.
        ASSERT_TRUE(PlayUntil([&] { return !target; }, 2));
    }
    RocketLaunchMinigame::OnCollectibleExpired.RemoveAll(&Mission());
}

TEST_F(MainSteps, TheFirstLaunchGoesFromTheTapOnItsButtonToTheMapWithTheHangarOutOfSight) {
    BootAt(LaunchFirstRocket, 0);
    FinishRocket();
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_launch_first_rocket_01"));
    for (int taps = 0; taps < 10 && View(); ++taps) {
        Play(1.3f);
        TapCompanion();
    }
    ASSERT_TRUE(PlayUntil([] { return PointedAt() != nullptr; }, 2));
    Tap(*PointedAt());
    // The hand and the hard currency are checked straight after the tap, the change of step only
    // one frame later.
    EXPECT_FALSE(PointedAt());
    EXPECT_TRUE(Stage::Hud().HardCurrencyUI()->IsActiveSelf());
    Step();
    EXPECT_TRUE(IsRunning(FirstPlanetProgress));

    ASSERT_TRUE(PlayUntil([] { return Stage::Map().IsOpen(); }, 60));
    EXPECT_FALSE(Stage::Hangar().CameraManager()->RocketUICameraEnabled());
    EXPECT_FALSE(Stage::HangarScreen().IsActiveSelf());
    EXPECT_FALSE(Stage::Hud().IsActiveSelf());
}

TEST_F(MainSteps, OnlyTheTapOnTheLaunchButtonEndsTheFirstLaunchStep) {
    BootAt(LaunchFirstRocket, 0);
    FinishRocket();
    // Completes the build through the mission's state and leaves the button alone, so the step has
    // seen no tap and has to stay.
    Mission().CurrentState()->CompleteProgress();
    Play(1);
    EXPECT_TRUE(IsRunning(LaunchFirstRocket));
    // A new session moves on to the next step, so a launch made without the tap cannot hold the
    // sequence up for good.
    Restart();
    Play(1);
    EXPECT_TRUE(IsRunning(FirstPlanetProgress));
}

TEST_F(MainSteps, ResultsCollectedAfterARestartLeaveTheHudOnScreen) {
    BootAt(OneMoreLaunch, 3);
    Launch();
    AwaitResults();
    // The restart falls between the opening of the results and their collection, so they are
    // collected in a session that did not see the launch.
    Restart();
    TapThroughResults();
    EXPECT_TRUE(IsRunning(UseBattery));
    // Being active in the hierarchy takes in the parents as well, so a hidden holder of the tabs
    // fails this too.
    EXPECT_TRUE(Stage::Tabs().IsActiveInHierarchy());
}

TEST_F(MainSteps, AChestOpenedOnTheWayLeavesTheHudAsTheTutorialShowedIt) {
    BootAt(OneMoreLaunch, 3);
    // Reads each part's own flag and not its parents', so the comparison shows whether the chest
    // left any single part switched differently.
    const auto shown = [] {
        const PersistentUI& hud = Stage::Hud();
        return std::vector<bool>{hud.SoftCurrencyUI()->IsActiveSelf(),     hud.HardCurrencyUI()->IsActiveSelf(),
                                 hud.TotalMultiplierUI()->IsActiveSelf(),  hud.OpenSettingsButton()->IsActiveSelf(),
                                 hud.ObjectiveManagerUI()->IsActiveSelf(), Stage::Tabs().IsActiveSelf()};
    };
    const std::vector<bool> before = shown();
    ASSERT_TRUE(Stage::Hud().ObjectiveManagerUI()->IsActiveSelf()) << "it holds the launch button";

    // As the shop's chests do, which it offers before the tutorial ends.
    const CatalogItem& card = CatalogDatabase::Instance().GetCatalogItem("boost_income_local_03");
    // The card goes into the inventory first, because the box is opened with the instance id that
    // adding it yields.
    LootBoxManager::OpenLootBox("launch_chest_02", {{Inventory::Current().Add(card, 1)->itemInstanceId, 1}});
    ASSERT_TRUE(PlayUntil(LootBoxManager::IsOpen));
    const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) / 2.0f;
    for (int taps = 0; taps < 40 && LootBoxManager::IsOpen(); ++taps) {
        Play(0.7f);
        Engine::Input::FeedPointerDown(middle);
        Step();
        Engine::Input::FeedPointerUp(middle);
        Step();
    }
    ASSERT_FALSE(LootBoxManager::IsOpen());
    Play(1);
    EXPECT_EQ(shown(), before);
}

TEST_F(MainSteps, AnAbsenceDuringTheLastResultsIsPaidBeforeTheMapOpens) {
    BootAt(NewPlanetUnlock, 3);
    Launch();
    AwaitResults();
    // Opened while the results are still up, so both wait for the player at once and the results
    // are tapped away first.
    Stage::Hud().IdleRewardUI()->Open(Number(100), 2, 4, 7200);
    TapThroughResults();
    // Leaves the map time to open by mistake. The reward has not been collected yet, so it has to
    // stay closed.
    Play(6);
    EXPECT_FALSE(Stage::Map().IsOpen());
    Tap(*Stage::Hud().IdleRewardUI()->Object().Find("//Collect"));
    ExpectToReachTheMoon();
}

TEST_F(MainSteps, TheShopIsNotOfferedOnTheWayToTheMoonAndIsNoTrap) {
    BootAt(NewPlanetUnlock, 4, 1);
    const auto shortfall = Stage::Hud().GetNoMoneyState(CurrencyType::Hard);
    // The shortfall is switched on by hand, so its confirm button can be tried without spending
    // anything. Confirming must not lead to the shop.
    shortfall->SetActive(true);
    Play(1);
    Tap(*shortfall->Object().Find("//Confirm"));
    EXPECT_FALSE(Session().IAPManager()->IsOpen());

    // Opens the shop directly, past the refusal above, to show that the tutorial still finds its
    // way out of it to the map.
    Session().IAPManager()->Open(IAPCategories::HardCurrency);
    Play(1);
    ASSERT_FALSE(Stage::Map().IsOpen());
    ExpectToReachTheMoon();
}

TEST_F(MainSteps, TheLeadersBoostLetsTheTutorialGoOnEvenWithTheClockSetBack) {
    constexpr int ClickLeaderGhost = 1;
    BootAt(NewLeaderUnlocked, 2, ClickLeaderGhost);
    // The hand leads to the leader, who is recruited and assigned, and then to the boost.
    const auto boosting = [] { return Stage::Hangar().SuperWorker().BoostManager().BoostActive(); };
    for (int turns = 0; turns < 60 && !boosting(); ++turns) {
        Play(1.3f);
        if (View()) {
            TapCompanion();
        } else if (PointedAt()) {
            Tap(*PointedAt());
        }
    }
    ASSERT_TRUE(boosting());
    // Were the step already over, setting back the clock would prove nothing.
    ASSERT_TRUE(IsRunning(NewLeaderUnlocked));
    // Puts the clock 15 hours behind the boost's start, so the rest of the step cannot hang on
    // wall time having passed since then.
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(-15));

    ASSERT_TRUE(AwaitSpeech("Main/tutorial_new_leader_unlocked_05", 20));
    FollowTutorial();
    EXPECT_FALSE(IsRunning(NewLeaderUnlocked));
    EXPECT_TRUE(Stage::Hud().CommandTableUI()->ResearchCenterButton()->Interactable());
}

TEST_F(MainSteps, TheMoonIsNotOfferedBeforeItCanBeBought) {
    // Two rockets and this launch make three, and the map stays closed. The test with the absence
    // starts from three, and its fourth launch leads to the Moon.
    BootAt(NewPlanetUnlock, 2);
    Launch();
    AwaitResults();
    TapThroughResults();
    Play(2);
    EXPECT_FALSE(Stage::Map().IsOpen());
}

TEST_F(MainSteps, TheSecondMissionsNewFloorIsPointedAtBeforeItsPayloadAndNeverBesideIt) {
    const auto save = QuietSave();
    GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
    // Sets up the second mission with its first floor owned and its second for sale.
    earth.level = GameInfoModel::MinimumLevel + 1;
    earth.floors.resize(2);
    earth.floors[0].locked = false;
    earth.floors[1].locked = true;
    // A dynamic step marked completed does not run, so the payload's hint is made open again here.
    save->Model().gameSessionModel.tutorial.dynamicSequence.Find(HelpWithPayload)->completed = false;
    BootAt(NewPlatformTutorialStep, 1, 0, save);
    const auto handsShown = [] {
        return std::ranges::count_if(Tutorial().GetAllInChildren<TutorialHand>(), &TutorialHand::IsShown);
    };
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_new_platform_01"));
    // The condition does work of its own: it taps the companion's speech away each time it is
    // asked, until the hand points at something.
    ASSERT_TRUE(PlayUntil(
        [] {
            if (View()) {
                TapCompanion();
            }
            return PointedAt() != nullptr;
        },
        30));
    const Engine::Ref<Engine::SceneObject> newFloor = PointedAt();

    // The rocket stands built and waits for its payload far longer than its hint waits, while the floor is for sale.
    Earn(Build().goal);
    Play(60);
    EXPECT_FALSE(IsSaying("Main/tutorial_help_with_payload_01"));
    EXPECT_EQ(handsShown(), 1);
    EXPECT_EQ(PointedAt(), newFloor);

    // Then comes the leaders' lesson, and the payload's hint after it: one hand at a time all the way.
    Stage::TopUpCoinsTo(Mission().EngineerWorkAreas()[1]->UnlockCost());
    for (int turns = 0; turns < 60 && !IsSaying("Main/tutorial_help_with_payload_01"); ++turns) {
        if (View()) {
            TapCompanion();
        } else if (PointedAt()) {
            Tap(*PointedAt());
        }
        Play(1.3f);
        // No hand at all is allowed, as between two lessons, but two at once fail in whichever
        // turn they appear.
        ASSERT_LE(handsShown(), 1);
    }
    ASSERT_TRUE(IsSaying("Main/tutorial_help_with_payload_01"));
    ASSERT_TRUE(PlayUntil([] { return PointedAt() != nullptr; }, 5));
    EXPECT_EQ(handsShown(), 1);
    EXPECT_TRUE(PointedAt()->IsInside(Stage::PayloadUI()->Object()));
}

TEST_F(MainSteps, SkippedPurchasesLeaveAHangarThatWorks) {
    Boot();
    RemoteSettings::Tutorial::TutorialSettings.Refresh(R"({"entries": [{"step": "1", "skip": true},
        {"step": "2", "skip": true}, {"step": "3", "skip": true}, {"step": "4", "skip": true}]})");
    PlayInto(TutorialStepId::BuyPayload);
    // Nothing is tapped while this waits, so any growth of the build comes from the hangar working
    // by itself.
    EXPECT_TRUE(PlayUntil([] { return Stage::BuildRatio() > 0; }, 60));
}

} // namespace
