/*
 * Tests the tutorial steps that come up during play in no fixed order, each when its own condition
 * is met: a rocket partly built, a reached goal, a watched video, a bottleneck or a number of
 * launches. A test changes the save first, then boots with only the steps it names still open,
 * brings the condition about and follows the speech. The check for an ended step also makes sure
 * that camera, tabs, back key and launch button work again. Many tests wait in vain on purpose, to
 * show that a hint holds back while a screen is open or its time has not come.
 */
#include "boosts/roulette/screens/RouletteNotificationBadge.h"
#include "challenges/ChallengeCenter.h"
#include "challenges/artifacts/ArtifactObjectiveManager.h"
#include "challenges/screens/ChallengeCenterTab.h"
#include "engine/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/system/Preferences.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "inventory/Inventory.h"
#include "inventory/feedback/ItemEarnedFeedback.h"
#include "leaders/SuperWorker.h"
#include "leaders/SuperWorkerManager.h"
#include "production/areas/DelivererWorkArea.h"
#include "production/areas/ElevatorWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/world/WorkAreaUI.h"
#include "production/screens/world/WorkAreaUIUpgradeButton.h"
#include "research/screens/ResearchCenterTab.h"
#include "store/ads/AdManager.h"
#include "store/ads/AdSource.h"
#include "tutorial/TutorialTest.h"
#include "ui/hud/OpenSettingsButton.h"
#include "ui/settings/SettingsUI.h"

namespace {

using enum TutorialStepId;
constexpr HangarId Moon{0, 1};

/// Each test takes a save in which everything else of the tutorial is over, and ends with the game back in the
/// player's hands.
class DynamicSteps : public TutorialTest {
protected:
    // Reopens the named steps in the save and then boots from it. Changes to the saved records
    // must therefore come before this call, as later ones would not reach the start of the game.
    void Begin(std::initializer_list<TutorialStepId> steps) {
        for (const TutorialStepId step : steps) {
            Saved().tutorial.dynamicSequence.Find(step)->completed = false;
        }
        Boot(save);
        EnterHangar();
        Play(1);
    }

    GameSessionModel& Saved() { return save->Model().gameSessionModel; }
    GameInfoModel& SavedEarth() { return save->Model().GetGameInfo(HangarId::FirstHangar); }
    static bool IsComplete(TutorialStepId step) { return Tutorial().IsStepComplete(TutorialSequenceId::Dynamic, step); }

    static void FlyRocket() {
        Launch();
        AwaitResults();
        CollectResults();
        Play(1);
    }

    // Leaves whatever screen is open before it checks the controls, so a test that still needs
    // that screen must call this later.
    static void ExpectEnded(TutorialStepId step) {
        EXPECT_FALSE(Tutorial().InProgress(TutorialSequenceId::Dynamic, step));
        EXPECT_TRUE(IsComplete(step));
        Stage::ReturnToHangar();
        Play(1);
        EXPECT_TRUE(BackKeyWorks());
        EXPECT_TRUE(Stage::Camera().IsActiveAndEnabled());
        EXPECT_TRUE(Stage::LaunchButton().Interactable());
        EXPECT_TRUE(std::ranges::all_of(Stage::Tabs().AllTabs(), &ICommandTableTab::Interactable));
    }

    /// Reaches the first resource goal and starts the game again with the steps to come, which explain it and point.
    static void HearOfAReachedGoal(std::initializer_list<TutorialStepId> steps) {
        while (!Session().ArtifactObjectiveManager().CanUpgradeAny()) {
            Session().ArtifactObjectiveManager().AwardLaunchResources(HangarId::FirstHangar, 1);
        }
        for (const TutorialStepId step : steps) {
            // The steps are reopened in the running game only once the goal can be claimed. The
            // restart then begins them with the goal already reached, and they do not react to the
            // awards above.
            Session().TutorialModel().dynamicSequence.Find(step)->completed = false;
        }
        Restart();
        ASSERT_TRUE(AwaitSpeech("Main/tutorial_resource_mission_01"));
        Play(4);
        TapCompanion();
        ASSERT_TRUE(PlayUntil([] { return PointedAt() != nullptr; }, 2));
    }

    std::shared_ptr<GameSaveFile> save = QuietSave();
};

TEST_F(DynamicSteps, CentresUnlockPastThirtyPercentAndAreExplainedAtTheirFirstOpening) {
    Begin({ResearchCenter, MissionCenter});
    BaseCommandTableTab& research = *Stage::Tabs().ResearchCenterButton();
    BaseCommandTableTab& challenges = *Stage::Tabs().ChallengeCenterButton();
    // The threshold lies at 30 percent of the goal: 0.29 keeps both tabs locked, and another 0.02
    // brings the rocket to 0.31 and unlocks them.
    Earn(Build().goal * 0.29);
    Play(1);
    EXPECT_TRUE(research.Locked() && challenges.Locked());

    Earn(Build().goal * 0.02);
    Play(1);
    Tap(research.Object());
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_research_center_02"));
    FollowTutorial();
    Tap(challenges.Object());
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_missions_center_02"));
    FollowTutorial();
    ExpectEnded(ResearchCenter);
    ExpectEnded(MissionCenter);
    // Pointing at a tab changes its scale, so it must be back at exactly 1 once the step is over.
    EXPECT_EQ(research.Object().LocalScale(), Engine::Vec3(1));
}

TEST_F(DynamicSteps, TheRouletteIsSavedAsIntroducedBeforeItIsClosed) {
    Begin({GearOfFortune});
    RouletteNotificationBadge& badge = *Stage::Hud().RouletteNotificationBadge();
    EXPECT_FALSE(badge.IsActiveSelf());
    Earn(Build().goal * 0.31);
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_gear_of_fortune_01"));
    Play(2);
    Tap(badge.Button()->Object());
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_gear_of_fortune_02"));
    FollowTutorial();
    // Checked while the roulette is still open: the step counts as done from here on, so quitting
    // now would not bring the introduction back.
    EXPECT_TRUE(IsComplete(GearOfFortune));
    Stage::ReturnToHangar();
    ExpectEnded(GearOfFortune);
}

TEST_F(DynamicSteps, AReachedGoalIsClaimedAndALeaderVisitedAcrossARestart) {
    Begin({});
    Session().Player().HardCurrencyWallet().Earn(1000, CurrencyEarnSource::Other);
    ASSERT_TRUE(Session().SuperWorkerManager().GetSuperWorker("super_worker_01").Upgrade());
    // A failed assertion in the helper returns only from the helper. This wrapper ends the test
    // too, instead of letting it go on without a reached goal.
    ASSERT_NO_FATAL_FAILURE(HearOfAReachedGoal({ResourceMission, UpgradeLeader}));

    // The game quits while the tutorial is pointing at something, so the claim and the visit to
    // the leader have to be picked up from what was saved.
    Restart();
    FollowTutorial();
    EXPECT_FALSE(Session().ArtifactObjectiveManager().CanUpgradeAny());
    // The prize's popup may be in the way.
    if (const auto popup = ItemEarnedFeedback::Current().GetInChildren<Engine::Button>()) {
        Tap(popup->Object());
    }
    FollowTutorial();
    ExpectEnded(UpgradeLeader);
    ExpectEnded(ResourceMission);
}

TEST_F(DynamicSteps, AChallengeCentreClosedBeforeTheClaimIsPointedAtAgain) {
    Begin({});
    ASSERT_NO_FATAL_FAILURE(HearOfAReachedGoal({ResourceMission}));
    Tap(*PointedAt());
    ASSERT_TRUE(PlayUntil([] { return Session().ChallengeCenter()->IsOpen() && PointedAt(); }, 2));

    // As the back key does, once a popup in between has given it back.
    CloseableUIManager::Current()->Close();
    Play(1);
    ASSERT_FALSE(Session().ChallengeCenter()->IsOpen());
    // The pointer has moved from inside the challenge centre back to the tab that opens it. If the
    // step still waited for the claim in the closed screen, the player would have nothing to
    // follow.
    EXPECT_TRUE(PointedAt() && PointedAt()->IsInside(Stage::Tabs().ChallengeCenterButton()->Object()));
    FollowTutorial();
    ExpectEnded(ResourceMission);
}

TEST_F(DynamicSteps, ASecondRocketLeftStandingGetsItsPayloadAndItsLaunchPointedAt) {
    Saved().totalRocketsLaunched = 1;
    // The level is one above the minimum and the floors are cut to two to match, so that the
    // rocket is an early one and its payload is still to be bought.
    SavedEarth().level = GameInfoModel::MinimumLevel + 1;
    SavedEarth().floors.resize(2);
    Begin({HelpWithPayload, HelpLaunch});
    Earn(Build().goal);
    // Nothing is said for 9 seconds and the hint must come within the next 3, so a player who acts
    // quickly is left alone.
    Play(9);
    EXPECT_FALSE(View());
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_help_with_payload_01", 3));
    FollowTutorial();
    ExpectEnded(HelpWithPayload);

    ASSERT_TRUE(AwaitSpeech("Main/tutorial_help_launch_01", 11));
    FollowTutorial();
    AwaitResults();
    CollectResults();
    ExpectEnded(HelpLaunch);
}

TEST_F(DynamicSteps, ThePayloadHintWaitsForTheFirstHangarsRocketWhicheverHangarIsOnScreen) {
    Saved().totalRocketsLaunched = 10;
    SavedEarth().level = GameInfoModel::MinimumLevel + 1;
    SavedEarth().floors.resize(2);
    Saved().availableHangars = {HangarId::FirstHangar, Moon};
    Begin({HelpWithPayload});
    Session().ChangeGameContext(Moon);
    Play(1);
    ASSERT_TRUE(Stage::PayloadUI());
    // This fills the Moon's rocket. Fifteen seconds are more than the hint takes on Earth, so
    // silence here means that the Moon's rocket does not count.
    Earn(Build().goal);
    EXPECT_FALSE(AwaitSpeech("Main/tutorial_help_with_payload_01", 15));

    const auto& earthsRocket = Session().GameInfoCache().Get(HangarId::FirstHangar)->CurrentRocketBuildObjective();
    // Earth is not on screen, so its rocket is filled directly in the cached hangar. The wait
    // starts only now: 10 seconds of silence, then the hint within 2.
    earthsRocket->current = earthsRocket->goal;
    Play(10);
    EXPECT_FALSE(View());
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_help_with_payload_01", 2));
    FollowTutorial();
}

TEST_F(DynamicSteps, AVideosHintEndsWhenTheRocketIsLaunched) {
    Begin({FirstAdCurrency});
    FinishRocket();
    ASSERT_TRUE(PlayUntil(AdManager::IsReady));
    AdManager::DisplayAd(AdSource::IdleReward, [] {});
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_first_ad_currency_01"));
    // The launch comes while the hint still stands and must complete the step itself, without a
    // tap. The counter it pointed at returns to its normal scale.
    Launch();
    EXPECT_TRUE(IsComplete(FirstAdCurrency));
    EXPECT_EQ(Stage::Hud().AdCurrencyUI()->Object().LocalScale(), Engine::Vec3(1));
}

TEST_F(DynamicSteps, ABottleneckIsWiggledExplainedOnceAndNamedTwice) {
    Saved().availableHangars = {HangarId::FirstHangar};
    SavedEarth().deliver.locked = false;
    // Level 1 against 19 makes the elevator the slow link. Sixty levels bought further down bring
    // it to 61, and then the deliverers are the slow link.
    SavedEarth().elevator.level = 1;
    SavedEarth().deliver.level = 19;
    Begin({HelpWithCoreLoop, HelpWithBottleneck, HelpWithElevatorBottleneck, HelpWithDelivererBottleneck});
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_help_with_bottleneck_01", 60));
    const auto wiggle = Stage::HangarScreen().ElementOf(*Mission().ElevatorWorkArea())->Get<Engine::Animator>();
    EXPECT_EQ(wiggle->CurrentState(), "UpgradeUIWiggle");
    FollowTutorial();
    ExpectEnded(HelpWithBottleneck);

    // The step must be open before each of the two hints and complete after the second, so one
    // hint is too few and a third is not needed.
    const auto expectTwoHints = [](const char* hint, TutorialStepId step) {
        for (int hints = 0; hints < 2; ++hints) {
            EXPECT_FALSE(IsComplete(step));
            ASSERT_TRUE(AwaitSpeech(hint, 120));
            FollowTutorial();
        }
        ExpectEnded(step);
    };
    expectTwoHints("Main/tutorial_help_with_elevator_bottleneck_01", HelpWithElevatorBottleneck);
    Earn(Mission().ElevatorWorkArea()->GetUpgradeCost(60), CurrencyEarnSource::Tutorial);
    ASSERT_TRUE(Mission().ElevatorWorkArea()->UpgradeFloor(60));
    expectTwoHints("Main/tutorial_help_with_deliverer_bottleneck_01", HelpWithDelivererBottleneck);

    Stage::TopUpCoinsTo(BalanceDatabase::Instance().GetHangarBalance(Moon)->UnlockCost());
    // The hint about the core loop has no speech here. Unlocking the next hangar is what ends it.
    ASSERT_TRUE(Session().UnlockHangar(Moon));
    ExpectEnded(HelpWithCoreLoop);
}

TEST_F(DynamicSteps, ABottleneckIsNamedOnlyWhileNoScreenLiesOverTheHangar) {
    Saved().availableHangars = {HangarId::FirstHangar};
    SavedEarth().deliver.locked = false;
    SavedEarth().elevator.level = 1;
    SavedEarth().deliver.level = 19;
    Begin({HelpWithElevatorBottleneck});
    constexpr std::string_view hint = "Main/tutorial_help_with_elevator_bottleneck_01";
    // The step's saved substep counts the hints given so far, which tells a hint held back from
    // one that was shown and went unnoticed.
    const auto hintsShown = [] {
        return Session().TutorialModel().dynamicSequence.Find(HelpWithElevatorBottleneck)->substep;
    };
    const auto openSettings = [] {
        Tap(Stage::Hud().OpenSettingsButton()->Object());
        Play(1);
        ASSERT_TRUE(Stage::Hud().SettingsUI()->IsOpen());
    };

    // The elevator stays the bottleneck for well over its 30 checks while the settings are open.
    openSettings();
    EXPECT_FALSE(AwaitSpeech(hint, 90));
    // An upgrade made meanwhile has answered it: the count starts again.
    Earn(Mission().ElevatorWorkArea()->GetUpgradeCost(1), CurrencyEarnSource::Tutorial);
    ASSERT_TRUE(Mission().ElevatorWorkArea()->UpgradeFloor(1));
    Stage::ReturnToHangar();
    // Had the checks made under the settings still counted, the hint would come at once. Ten quiet
    // seconds show a fresh count, and the hint then has to come within 90.
    EXPECT_FALSE(AwaitSpeech(hint, 10));
    EXPECT_EQ(hintsShown(), 0);
    ASSERT_TRUE(AwaitSpeech(hint, 90));
    EXPECT_EQ(hintsShown(), 1);

    // Opened over the hint, a screen takes it away, and a touch reaches each of its buttons.
    openSettings();
    EXPECT_EQ(View(), nullptr);
    for (const auto& button : Stage::Hud().SettingsUI()->GetAllInChildren<Engine::Button>()) {
        EXPECT_TRUE(IsReachable(button->Object())) << button->Object().Name();
    }
    Stage::ReturnToHangar();
    // The hint that the settings took away had been counted as the first, so this one is the
    // second and completes the step.
    ASSERT_TRUE(AwaitSpeech(hint, 120));
    FollowTutorial();
    ExpectEnded(HelpWithElevatorBottleneck);
}

struct LinkHint {
    TutorialStepId step;
    std::string_view speech;
    /// The deliverers are the slow link when the elevator is well ahead of them.
    int elevatorLevel;
    /// A dialogue to be read, over the whole screen; a timed bubble leaves the button to be tapped at once.
    bool isRead;
};

class LinkHints : public DynamicSteps, public testing::WithParamInterface<LinkHint> {};

TEST_P(LinkHints, BringTheLinkThatTheyAskToUpgradeOutFromUnderTheTabBar) {
    const LinkHint& due = GetParam();
    Saved().availableHangars = {HangarId::FirstHangar};
    SavedEarth().deliver.locked = false;
    SavedEarth().elevator.level = due.elevatorLevel;
    SavedEarth().deliver.level = 19;
    Begin({due.step});
    // The player has gone up to the roof, and Earth's tower hides the ground under the tab bar from there.
    Stage::Camera().MoveToTop();
    Play(0.5f);
    // The slow link follows from the levels in the save: with the elevator at 61 the deliverers at
    // 19 are behind, with the elevator at 1 it is the elevator itself.
    const Engine::Ref<BaseWorkArea> slow =
        due.elevatorLevel > 1 ? Engine::Ref<BaseWorkArea>(Mission().DelivererWorkArea()) : Mission().ElevatorWorkArea();
    const Engine::SceneObject& button = Stage::HangarScreen().ElementOf(*slow)->UpgradeButton()->Object();
    // From the roof the button must be out of reach at first, or the checks below would pass
    // without the hint having moved the camera.
    ASSERT_FALSE(IsReachable(button));

    ASSERT_TRUE(AwaitSpeech(due.speech, 120));
    Play(1);
    // A dialogue covers the screen, so the button can be reached only after it is read. A timed
    // bubble must leave it free at once. In both cases it is within reach in the end.
    EXPECT_EQ(IsReachable(button), !due.isRead);
    FollowTutorial();
    EXPECT_TRUE(IsReachable(button));
    ASSERT_TRUE(Stage::Camera().IsActiveAndEnabled());
}

// Each case is named after its step, so a failure shows which hint it was.
INSTANTIATE_TEST_SUITE_P(
    DynamicSteps, LinkHints,
    testing::Values(LinkHint{HelpWithBottleneck, "Main/tutorial_help_with_bottleneck_01", 1, true},
                    LinkHint{HelpWithElevatorBottleneck, "Main/tutorial_help_with_elevator_bottleneck_01", 1, false},
                    LinkHint{HelpWithDelivererBottleneck, "Main/tutorial_help_with_deliverer_bottleneck_01", 61,
                             false}),
    [](const testing::TestParamInfo<LinkHint>& info) { return std::string(Engine::EnumName(info.param.step)); });

struct HangarHint {
    TutorialStepId step;
    std::string_view hint;
    int rocketsLaunched;
    /// Of the rocket, which makes the hint due; past 1 the payload is bought too.
    double built;
    /// Stays until it is read, rather than for a time.
    bool isRead;
};

class HangarHints : public DynamicSteps, public testing::WithParamInterface<HangarHint> {};

TEST_P(HangarHints, WaitForTheSettingsToClose) {
    const HangarHint& due = GetParam();
    Saved().totalRocketsLaunched = due.rocketsLaunched;
    Saved().availableHangars = {HangarId::FirstHangar};
    SavedEarth().level = GameInfoModel::MinimumLevel + 1;
    SavedEarth().floors.resize(2);
    Begin({due.step});
    Tap(Stage::Hud().OpenSettingsButton()->Object());
    // A value of 2 buys the payload and fills the rocket for launch, 1 stops where the payload is
    // due, and 0.31 just passes the threshold of the research centre.
    if (due.built > 1) {
        FinishRocket();
    } else {
        Earn(Build().goal * due.built);
    }
    // The settings stay open for 25 seconds, longer than these hints take over a bare hangar. Once
    // they close the hint must come within 2 seconds, so the wait itself has run on behind the
    // screen.
    EXPECT_FALSE(AwaitSpeech(due.hint, 25));
    Stage::ReturnToHangar();
    ASSERT_TRUE(AwaitSpeech(due.hint, 2));
    // A bubble to be read leaves with a screen opened over it, and comes back with the hangar.
    if (due.isRead) {
        Tap(Stage::Hud().OpenSettingsButton()->Object());
        ASSERT_TRUE(PlayUntil([] { return !View(); }, 1));
        Stage::ReturnToHangar();
        EXPECT_TRUE(AwaitSpeech(due.hint, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    DynamicSteps, HangarHints,
    testing::Values(HangarHint{HelpWithPayload, "Main/tutorial_help_with_payload_01", 1, 1, true},
                    HangarHint{HelpLaunch, "Main/tutorial_help_launch_01", 1, 2, false},
                    HangarHint{ResearchCenter, "Main/tutorial_research_center_01", 2, 0.31, false}),
    [](const testing::TestParamInfo<HangarHint>& info) { return std::string(Engine::EnumName(info.param.step)); });

TEST_F(DynamicSteps, AHintCutShortIsSaidAgainOnlyOnceTheHangarIsBackInView) {
    Saved().availableHangars = {HangarId::FirstHangar};
    SavedEarth().deliver.locked = false;
    SavedEarth().elevator.level = 1;
    SavedEarth().deliver.level = 19;
    Begin({HelpWithElevatorBottleneck, ResearchCenter});
    constexpr std::string_view elevator = "Main/tutorial_help_with_elevator_bottleneck_01";
    constexpr std::string_view lab = "Main/tutorial_research_center_01";
    ASSERT_TRUE(AwaitSpeech(elevator, 120));
    // Passing 30 percent brings up the research hint, which cuts the elevator's short. The
    // elevator's hint is now waiting to be said again when the settings open.
    Earn(Build().goal * 0.31);
    ASSERT_TRUE(AwaitSpeech(lab, 3));

    Tap(Stage::Hud().OpenSettingsButton()->Object());
    // Any speech at all counts as a failure here, not only the elevator's, because neither hint
    // may appear over the settings.
    EXPECT_FALSE(PlayUntil([] { return View() != nullptr; }, 12));
    Stage::ReturnToHangar();
    EXPECT_TRUE(AwaitSpeech(elevator, 1));
}

TEST_F(DynamicSteps, TheFirstTwoVideosEachBringAHint) {
    Begin({FirstAdCurrency, SecondAdCurrency});
    for (const auto& [step, hint] : {std::pair(FirstAdCurrency, "Main/tutorial_first_ad_currency_01"),
                                     std::pair(SecondAdCurrency, "Main/tutorial_second_ad_currency_01")}) {
        ASSERT_TRUE(PlayUntil(AdManager::IsReady));
        // Checked before each video, so the first video must not have completed the second step as
        // well.
        EXPECT_FALSE(IsComplete(step));
        AdManager::DisplayAd(AdSource::IdleReward, [] {});
        ASSERT_TRUE(AwaitSpeech(hint));
        // Nobody taps. Eleven seconds are enough for the hint to leave by itself, and the step
        // must then be complete.
        Play(11);
        ExpectEnded(step);
        EXPECT_EQ(Stage::Hud().AdCurrencyUI()->Object().LocalScale(), Engine::Vec3(1));
    }
}

TEST_F(DynamicSteps, UsingABatteryPutsTheReminderOffForTwoLaunches) {
    Saved().totalRocketsLaunched = 7;
    Begin({BatteriesUnused});
    Inventory::Current().ApplyGlobalIncomeBoost(Inventory::Current().IncomeBoosts().front());
    Earn(Build().goal * 0.5);
    // The save has seven launches, so this is the eighth and the next is the ninth. The battery
    // used above holds the reminder back at the first of them, and after the second only the open
    // popup does.
    Session().LaunchRockets(1);
    EXPECT_FALSE(AwaitSpeech("Main/tutorial_batteries_unused_01", 3));
    Session().LaunchRockets(1);
    // The eighth launch has asked for a rating, and the reminder waits until that is closed.
    Play(1);
    ASSERT_TRUE(Stage::Hud().CloseableUIManager()->AnyCloseableOpen());
    EXPECT_FALSE(AwaitSpeech("Main/tutorial_batteries_unused_01", 3));
    Stage::ReturnToHangar();
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_batteries_unused_01", 2));
    FollowTutorial();
    ExpectEnded(BatteriesUnused);
}

TEST_F(DynamicSteps, ANewHangarBringsResearchAndLaunchesOnlyThereAWordFromEarth) {
    Saved().availableHangars = {HangarId::FirstHangar};
    Begin({NewResearches, ReturnToEarth});
    Stage::TopUpCoinsTo(BalanceDatabase::Instance().GetHangarBalance(Moon)->UnlockCost());
    ASSERT_TRUE(Session().UnlockHangar(Moon));
    Session().ChangeGameContext(Moon);
    ASSERT_TRUE(AwaitSpeech("Main/tutorial_new_researches_01"));
    FollowTutorial();

    for (int launches = 0; launches < 2; ++launches) {
        // The step is still open before each of the two flights, so the launches made on Earth,
        // which the save already holds, have not been counted.
        EXPECT_FALSE(IsComplete(ReturnToEarth));
        FlyRocket();
    }
    EXPECT_TRUE(IsSaying("Main/tutorial_return_to_earth_01"));
    FollowTutorial();
    ExpectEnded(ReturnToEarth);

    // The step outlives its first speech because later hangars bring research too. Announcing the
    // last hangar in the balance list completes it, and raising the event directly saves playing
    // through all those in between.
    EXPECT_FALSE(IsComplete(NewResearches));
    Session().OnHangarUnlocked.Raise(BalanceDatabase::Instance().GetAllHangarsBalance().back().HangarId());
    EXPECT_TRUE(IsComplete(NewResearches));
}

TEST_F(DynamicSteps, TheInvitationComesAtEveryFourthLaunchFourTimes) {
    Begin({FacebookInvite});
    std::vector<int> invitedAt;
    // The limit of 20 launches ends the loop if the step does not complete; the comparison of the
    // list below then fails.
    while (!IsComplete(FacebookInvite) && Session().TotalRocketsLaunched() < 20) {
        Session().LaunchRockets(1);
        // No rocket is flown here. The launch is only counted, and the start of a mission is
        // announced by hand for whatever listens to it.
        Mission().OnMissionStart.Raise();
        Play(0.5f);
        // The stored number of requests exceeds the invitations noted so far only when a new one
        // has just been made, so each is noted once, at its own launch.
        if (Engine::Preferences::GetInt("FacebookTutorialRequests") > std::ssize(invitedAt)) {
            EXPECT_TRUE(Stage::Hud().CloseableUIManager()->AnyCloseableOpen());
            invitedAt.push_back(Session().TotalRocketsLaunched());
        }
        Stage::ReturnToHangar();
    }
    // The save starts with four launches, so the first pass makes the fifth and is invited at
    // once. The others follow at multiples of four: 8, 12 and 16.
    EXPECT_EQ(invitedAt, (std::vector{5, 8, 12, 16}));
    ExpectEnded(FacebookInvite);
}

} // namespace
