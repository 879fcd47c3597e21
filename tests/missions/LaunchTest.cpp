/*
 * Plays rocket launches from the button through the minigame and the results to the chest, and
 * checks that each is counted and paid once, also when the game crashes, the player leaves for
 * another hangar or a popup gets in the way. Tests set the minigame's remote settings and start
 * counting credits before they launch, then wait for the results and collect them. The later
 * fixtures cover the camera's distance from the rocket, the companion's lines and the progress
 * towards the next planet. The totals they compare are absolute and rest on the save that the
 * fixture boots.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/Inventory.h"
#include "inventory/lootboxes/LootBox.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/EndGameModel.h"
#include "missions/MissionBuilder.h"
#include "missions/launch/LaunchController.h"
#include "missions/launch/MinigameCollectible.h"
#include "missions/launch/MinigameCompanion.h"
#include "missions/launch/RocketLaunchMinigame.h"
#include "missions/results/EndGamePlanetUI.h"
#include "missions/results/EndGameUI.h"
#include "missions/rockets/Rocket.h"
#include "missions/rockets/RocketGroundFX.h"
#include "missions/rockets/RocketManager.h"
#include "missions/screens/RocketUI.h"
#include "persistence/GameSaveFile.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchCenter.h"
#include "rewards/idle/IdleRewardUI.h"
#include "services/remote/RemoteSettings.h"
#include "support/MissionTest.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

#include <gmock/gmock.h>

namespace {

class Launches : public MissionTest {
public:
    Launches() {
        Boot(QuietSave());
        EnterHangar();
    }

    // The remote settings are static and outlive the test. Resetting them here also covers tests
    // that stop early at a failed assertion.
    ~Launches() override {
        RemoteSettings::Minigame::MinimumButtons.Reset();
        RemoteSettings::Minigame::MaximumButtons.Reset();
        RemoteSettings::Minigame::MinimumStarCreditsReward.Reset();
    }

    // With both limits at the same number, the count of targets is fixed.
    static void SetTargetCount(int count) {
        RemoteSettings::Minigame::MinimumButtons.SetValue(count);
        RemoteSettings::Minigame::MaximumButtons.SetValue(count);
    }

    /// Taps every target well past its last tap, until the minigame is over.
    static void HitEveryTarget() {
        // The condition does the tapping itself: each time it is evaluated it clicks the first
        // target it finds, so one target can be clicked many times over. It holds once the
        // minigame is gone, which is why the minigame is fetched anew and checked for null each
        // time.
        ASSERT_TRUE(PlayUntil([] {
            const auto minigame = Mission().Minigame();
            if (const auto target = minigame ? minigame->GetInChildren<MinigameCollectible>() : nullptr) {
                target->GetInChildren<Engine::Button>()->Click();
            }
            return !minigame;
        }));
    }

    /// What the minigame and the results pay, whatever a chest may hold besides.
    void CountMinigameCredits() {
        Session().Player().HardCurrencyWallet().OnEarn.Add(
            this, [this](int amount, CurrencyEarnSource source, SourcePosition) {
                // Filtered by source, because a chest may pay into the same wallet.
                credits += source == CurrencyEarnSource::Minigame ? amount : 0;
            });
    }

    // Holds for a test that starts from the fixture's save and has counted a single launch.
    // Counting it twice would give 6 launches. The chest count is read from the saved game, which
    // shows that it was written too. The next build must be waiting for its payload with nothing
    // paid in yet.
    static void ExpectOneLaunchOneLevelOneChest() {
        EXPECT_EQ(Session().TotalRocketsLaunched(), 5);
        EXPECT_EQ(Hangar().Level(), 7);
        EXPECT_EQ(SavedGame()->Model().analyticsModel.cratesEarned, 1);
        EXPECT_TRUE(IsPayloadState(Build().state));
        EXPECT_EQ(Build().current, Number::Zero);
    }

    /// What the results read and picture once they have been presented in full.
    static std::vector<std::string> PresentedResults() {
        EndGameUI& results = *Session().EndGameUI();
        bool presented = false;
        // Has to be added before the presentation is complete, as an event that has already passed
        // is not seen here.
        results.OnPrizeDisplayComplete.Add(&results, [&presented] { presented = true; });
        EXPECT_TRUE(PlayUntil([&presented] { return presented; }));
        // The handler writes to a local variable and must be gone before this method returns.
        results.OnPrizeDisplayComplete.RemoveAll(&results);
        std::vector<std::string> shown;
        for (const auto& label : results.GetAllInChildren<Engine::Label>()) {
            shown.push_back(label->Text());
        }
        for (const auto& image : results.GetAllInChildren<Engine::Image>()) {
            // An image without a sprite adds an empty string instead of being left out, so that
            // two readings can be compared entry by entry.
            shown.push_back(image->ShownSprite() ? image->ShownSprite()->Path() : "");
        }
        return shown;
    }

    int credits = 0;
};

TEST_F(Launches, EachHitTargetPaysOnceAndNothingIsToppedUp) {
    SetTargetCount(3);
    CountMinigameCredits();
    Launch();
    HitEveryTarget();
    // Three targets pay 2 each, however often they were tapped. The total is still 6 after
    // collecting, so the minimum reward is not added on top.
    EXPECT_EQ(credits, 6);
    EXPECT_EQ(Session().EndGameModel().HardCurrencyEarned(), 6);

    CollectResults();
    EXPECT_EQ(credits, 6);
    ExpectOneLaunchOneLevelOneChest();
}

TEST_F(Launches, AChestOpenedDuringTheFlightIsNotLookedForAgain) {
    Launch();
    // The launch has already put its chest into the inventory, as the last one. Opening it now
    // leaves nothing for the results to open, and collecting must cope with that.
    Inventory::Current().OpenLootBox(Inventory::Current().LootBoxes().back());
    AwaitResults();
    CollectResults();
    ExpectOneLaunchOneLevelOneChest();
}

TEST_F(Launches, MissingEveryTargetStillPaysTheMinimumEvenWithNoTargetsConfigured) {
    SetTargetCount(0);
    CountMinigameCredits();
    Launch();
    AwaitResults();
    // Nothing is paid in flight without targets. The minimum of 2 arrives only as the results are
    // collected.
    EXPECT_EQ(credits, 0);

    CloseableUIManager::Current()->Close();
    Session().EndGameUI()->NextMissionButton()->Click();
    EXPECT_FALSE(Session().EndGameModel().CollectedRewards()) << "neither the back key nor an early tap collects";
    CollectResults();
    EXPECT_EQ(credits, 2);
}

TEST_F(Launches, TheResultsReadTheStarCreditsThatTheyPayWithSpacedThousands) {
    SetTargetCount(0);
    RemoteSettings::Minigame::MinimumStarCreditsReward.SetValue(1500);
    CountMinigameCredits();
    Launch();
    AwaitResults();
    // The label groups the thousands with a space, and the amount it shows is the one paid below.
    EXPECT_THAT(PresentedResults(), testing::Contains("+1 500 Star Credits"));
    CollectResults();
    EXPECT_EQ(credits, 1500);
}

TEST_F(Launches, SkippingFirstHurriesThenEndsAndTheCameraComesHome) {
    const auto camera = HangarCameraManager::Current()->Camera();
    // Taken before the launch, since the camera leaves with the rocket.
    const Engine::Vec3 home = camera->Object().Position();
    int openings = 0;
    Session().EndGameUI()->OnOpen.Add(this, [&openings] { ++openings; });

    Launch();
    Mission().Minigame()->Skip();
    // The first skip only runs the game at ten times its speed. Once skipping is possible again
    // the speed is back to normal, and the second skip ends the minigame.
    EXPECT_EQ(Engine::Time::Scale(), 10);
    ASSERT_TRUE(PlayUntil([] { return Mission().Minigame()->CanSkip(); }, 1.5f));
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Mission().Minigame()->Skip();
    Play(2.2f);
    // Counts the openings, because a skipped flight must not bring up the results twice.
    EXPECT_EQ(openings, 1);
    CollectResults();
    // Tests false if the camera was destroyed together with the rocket.
    ASSERT_TRUE(camera) << "it rode on the rocket that is gone now";
    EXPECT_EQ(camera->FieldOfView(), 45);
    EXPECT_NEAR(camera->Object().Position().x, home.x, 1e-4);
    EXPECT_NEAR(camera->Object().Position().z, home.z, 1e-4);
}

TEST_F(Launches, AQuestionAskedInFlightIsAnsweredBeforeTheResultsCome) {
    Launch();
    Session().ResearchCenter()->Open();
    IdleRewardUI& idleReward = *Session().PersistentUI()->IdleRewardUI();
    // Opened in mid-flight on top of the research centre. For 40 seconds, far longer than a flight
    // takes, the results must hold back while the popup waits for its answer.
    idleReward.Open(Number(1000), 2, 3, 3600);
    // Beneath the results, which only a tap collects, the popup could not close.
    EXPECT_FALSE(PlayUntil([] { return Session().EndGameUI()->IsOpen(); }, 40));
    EXPECT_TRUE(idleReward.IsOpen());

    idleReward.Object().Find("Frame/Buttons/Collect")->Get<Engine::Button>()->Click();
    AwaitResults();
    EXPECT_FALSE(Session().ResearchCenter()->IsOpen());
    // The results stand alone: the popup was answered and the research centre has closed.
    EXPECT_EQ(CloseableUIManager::Current()->OpenCloseableCount(), 1);
    CollectResults();
    ExpectOneLaunchOneLevelOneChest();
}

/// The parameter is the number of seconds from the launch button to the crash.
class CrashedLaunches : public Launches, public testing::WithParamInterface<float> {};

TEST_P(CrashedLaunches, CountOnceHoweverOftenTheGameDies) {
    SetTargetCount(1);
    Launch();
    Play(GetParam());
    // The second crash hits a game that has already been restored once, and restoring it again
    // must add nothing.
    for (int crash = 0; crash < 2; ++crash) {
        Crash();
        // Checked before any time is played, so the launch is counted by the time the game is back
        // and does not wait for the results to be collected.
        ExpectOneLaunchOneLevelOneChest();
        Play(1);
        // Closing the topmost screen must not dismiss the results, which leave only by being
        // collected. Until then the other controls stay hidden.
        CloseableUIManager::Current()->Close();
        ASSERT_TRUE(Session().EndGameUI()->IsOpen());
        EXPECT_FALSE(Session().PersistentUI()->IsActiveSelf());
        EXPECT_FALSE(Mission().RocketUI()->IsActiveSelf());
    }
    CollectResults();
    EXPECT_TRUE(Mission().RocketUI()->IsActiveSelf());
    ExpectOneLaunchOneLevelOneChest();
}

INSTANTIATE_TEST_SUITE_P(AtTheButtonInTheMinigameAndOnTheResults, CrashedLaunches, testing::Values(0.0f, 10.0f, 25.0f));

/// The parameter is the number of seconds from the launch button to the crash, for a player who taps the middle of the
/// screen all along: through the flight, the results, the chest and into the next mission.
class CrashedRoads : public Launches, public testing::WithParamInterface<float> {};

TEST_P(CrashedRoads, CountOnceWhereverTheGameDies) {
    const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) * 0.5f;
    Launch();
    // Taps four times a second. A quarter is exact in binary, so the sum does not drift: at 1.25
    // seconds there have been exactly 5 taps.
    for (float played = 0; played < GetParam(); played += 0.25f) {
        Engine::Input::FeedPointerDown(middle);
        Engine::Input::FeedPointerUp(middle);
        Play(0.25f);
    }
    Crash();
    ExpectOneLaunchOneLevelOneChest();
    Play(1);
    // In the later runs the taps have already collected the results before the crash, and there is
    // nothing left to collect.
    if (Session().EndGameUI()->IsOpen()) {
        CollectResults();
    }
    ASSERT_TRUE(PlayUntil([] { return !LootBoxManager::IsOpen(); }));
    ExpectOneLaunchOneLevelOneChest();
    EXPECT_TRUE(Session().Player().Inventory().LootBoxes().empty()) << "the chest was neither opened nor kept";
}

// Forty runs, from 0 to 48.75 seconds, as the upper limit itself is left out.
INSTANTIATE_TEST_SUITE_P(AlongTheWholeRoad, CrashedRoads, testing::Range(0.0f, 50.0f, 1.25f));

TEST_F(Launches, ResultsThatComeUpInAnotherHangarAreThoseOfTheLaunchAndItCountsOnceBackHome) {
    Launch();
    AwaitResults();
    // The reading at home is the standard that both readings on the Moon are compared with.
    const std::vector<std::string> atHome = PresentedResults();

    // The same launch again, left in flight for the Moon through the research centre, which goes there on closing.
    Engine::Application::Shutdown();
    Boot(QuietSave());
    EnterHangar();
    Launch();
    Session().ResearchCenter()->Open();
    // This only chooses the Moon. The game moves there when the research centre closes, with the
    // rocket still in flight.
    Session().ResearchCenter()->ChangeSelectedHangar(HangarId(0, 1));
    Session().ResearchCenter()->Close();
    AwaitResults();
    ASSERT_EQ(Session().CurrentHangar(), HangarId(0, 1));
    EXPECT_EQ(PresentedResults(), atHome);
    // Saved first, so that the crash brings the game back on the Moon with the results still to be
    // collected.
    Session().Save(false);
    Crash();
    AwaitResults();
    ASSERT_EQ(Session().CurrentHangar(), HangarId(0, 1));
    EXPECT_EQ(PresentedResults(), atHome) << "after a restart on the Moon";

    CollectResults();
    EXPECT_TRUE(Session().Player().Inventory().LootBoxes().empty()) << "the launch's chest was opened";
    EXPECT_EQ(Session().TotalRocketsLaunched(), 5) << "counted as its results are collected";
    // Going home must neither bring the results up again nor count the launch a second time, and
    // the level gained is Earth's.
    Session().ChangeGameContext(HangarId::FirstHangar);
    Play(1);
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
    ExpectOneLaunchOneLevelOneChest();
}

TEST_F(Launches, ALaunchWhoseResultsCameUpElsewhereLeavesTheNextNumberToTheNextLaunch) {
    Launch();
    Session().ResearchCenter()->Open();
    Session().ResearchCenter()->ChangeSelectedHangar(HangarId(0, 1));
    Session().ResearchCenter()->Close();
    AwaitResults();
    CollectResults();
    // Read after the first launch has been collected, so the rise by one below comes from the
    // second launch alone.
    const int moonLevel = Hangar().Level();
    Launch();
    AwaitResults();
    CollectResults();
    EXPECT_EQ(Session().TotalRocketsLaunched(), 6);
    EXPECT_EQ(Hangar().Level(), moonLevel + 1);
    EXPECT_EQ(SavedGame()->Model().analyticsModel.cratesEarned, 2);

    // Home again, the next build waits.
    Session().ChangeGameContext(HangarId::FirstHangar);
    Play(1);
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 6);
    // Earth has gained only the level of its own launch, while the total of 6 includes the one
    // from the Moon.
    EXPECT_EQ(Hangar().Level(), 7);
    EXPECT_TRUE(IsPayloadState(Build().state));
    EXPECT_EQ(Build().current, Number::Zero);
}

TEST_F(Launches, ACrashAfterCollectingNeitherCountsAgainNorBringsTheResultsBack) {
    Launch();
    AwaitResults();
    CollectResults();
    // There is no explicit save before this crash, so collecting must itself have put its outcome
    // into the save.
    Crash();
    ExpectOneLaunchOneLevelOneChest();
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
}

TEST_F(Launches, ACrashWhileTheChestOpensCountsOnceAndDoesNotOfferItAgain) {
    Launch();
    AwaitResults();
    // Closes the results directly and waits for the chest to come up, so that the crash falls in
    // the middle of its opening.
    Session().EndGameUI()->Close();
    ASSERT_TRUE(PlayUntil(LootBoxManager::IsOpen));
    Session().Save(false);
    Crash();
    ExpectOneLaunchOneLevelOneChest();
    // The chest had already left the inventory when the game was saved, and the restored game has
    // none to offer again.
    EXPECT_TRUE(Session().Player().Inventory().LootBoxes().empty());
    EXPECT_FALSE(Session().EndGameUI()->IsOpen());
}

/// Earth with so many engineer floors, and as many storeys to its rocket.
class LaunchCamera : public MissionTest, public testing::WithParamInterface<int> {
protected:
    /// The rig's setting in Managers/HangarCameraManager: how many rocket heights the camera stands back.
    static constexpr float DistanceFromRocket = -2.05f;

    // The save is edited before booting, so that the hangar is built from it. One floor is kept
    // and locked ones are added up to the parameter: for 15, those with the indices 1 to 14.
    LaunchCamera() {
        const auto save = QuietSave();
        GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
        earth.level = GetParam() + 1;
        earth.floors.resize(1);
        while (static_cast<int>(earth.floors.size()) < GetParam()) {
            earth.floors.emplace_back(static_cast<int>(earth.floors.size())).locked = true;
        }
        Boot(save);
        EnterHangar();
    }
};

TEST_P(LaunchCamera, StandsBackByTheRocketsHeightAndLeavesItAsItWasBuilt) {
    const Engine::Ref<LaunchController> launch = HangarCameraManager::Current()->LaunchController();
    // Stays empty until the event has come, which tells a missing event from any real position.
    std::optional<Engine::Vec3> camera;
    // Taken at once, before the lift-off carries the camera up.
    launch->OnReadyToLaunch.Add(this, [&] { camera = launch->Object().Position(); });
    Launch();
    Rocket& rocket = *Mission().MissionBuilder()->Rocket()->Rocket();
    // The scale is noted before the camera moves. The camera has to adapt to the rocket, and the
    // rocket must not be resized to suit the camera.
    const Engine::Vec3 built = rocket.ActiveStep()->LocalScale();
    ASSERT_TRUE(PlayUntil([&camera] { return camera.has_value(); }));

    const float height = rocket.Bounds().max.y;
    // The last frame of the move stops a hair short of its end.
    EXPECT_NEAR(camera->y, height * 0.5f, height * 0.005f);
    // For a rocket 10 units high, the camera would be at a height of 5, within 0.05, and at a
    // depth of -20.5, within 0.1.
    EXPECT_NEAR(camera->z, height * DistanceFromRocket, height * 0.01f);
    EXPECT_EQ(rocket.ActiveStep()->LocalScale(), built);
    const auto fire = rocket.GetInChildren<RocketGroundFX>(Engine::Search::IncludeInactive);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->Object().LocalScale(), Engine::Vec3(1));
}

INSTANTIATE_TEST_SUITE_P(Storeys, LaunchCamera, testing::Values(2, 15));

using Companion = EngineTest;

TEST_F(Companion, UsesEveryLineOnceBeforeItRunsThroughThemAgain) {
    const auto lines = MinigameCompanionTextDatabase::Instance().GetTexts(MinigameCompanionPhase::Minigame);
    MinigameScript script(false);
    // The second round shows that the lines start over only after all of them have been used: each
    // round must yield as many different lines as there are.
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> said;
        for (std::size_t target = 0; target < lines.size(); ++target) {
            const std::string term = script.NextLine(MinigameCompanionPhase::Minigame);
            const auto line = std::ranges::find(lines, term, &MinigameCompanionText::message);
            // Reactions belong to the line spoken last, and must be asked for before the next line
            // is drawn.
            EXPECT_EQ(std::ranges::count(line->positive, script.Reaction(MinigameTargetOutcome::Completed)), 1);
            EXPECT_EQ(std::ranges::count(line->negative, script.Reaction(MinigameTargetOutcome::Missed)), 1);
            said.insert(term);
        }
        EXPECT_EQ(said.size(), lines.size());
    }
}

TEST_F(Companion, ExplainsEveryTargetOfTheTutorial) {
    MinigameScript script(true);
    for (int target = 0; target < 5; ++target) {
        // The tutorial script repeats one line for all five targets, where the ordinary script
        // above would move on to another.
        EXPECT_EQ(script.NextLine(MinigameCompanionPhase::Minigame), "Main/minigame_29_message");
    }
}

using NextPlanet = EngineTest;

TEST_F(NextPlanet, IsMeasuredFromTheLastUnlockAndEndsWithTheLastHangar) {
    // At 4 launches the Moon is still the planet shown, with its 4 of 4 complete. The fifth launch
    // moves on to the next planet and counts as 1, since the 4 before it are taken off.
    const auto reachingTheMoon = NextPlanetProgress::After(4).value();
    EXPECT_EQ(reachingTheMoon.planet, HangarId(0, 1));
    EXPECT_EQ(reachingTheMoon.launched, 4);
    EXPECT_EQ(reachingTheMoon.needed, 4);

    const auto beyondIt = NextPlanetProgress::After(5).value();
    EXPECT_EQ(beyondIt.planet, HangarId(0, 2));
    EXPECT_EQ(beyondIt.launched, 1);

    // Beyond the last hangar there is no next planet, and the result is empty.
    EXPECT_FALSE(NextPlanetProgress::After(100'000));
}

} // namespace
