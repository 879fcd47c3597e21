/*
 * Presses and sets the debug options by name, then checks their effect on the session, the save
 * and the scene. Options are either buttons, which are pressed, or values, which are written and
 * read as text. Some buttons reload the game, so a shared helper waits for the next session and
 * reports whether the old one is gone. Further tests cover the console that types into these
 * options and the frame rate counter.
 */
#include "debug/DebugOptions.h"

#include "accounts/AccountsTest.h"
#include "accounts/screens/CloudSavePopupUI.h"
#include "app/SpaceCenterSession.h"
#include "challenges/missions/PlayerMissions.h"
#include "debug/DebugConsole.h"
#include "debug/FPSCounter.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/colors/ColorPresets.h"
#include "inventory/opening/LootBoxManager.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveState.h"
#include "persistence/PersistenceFileManager.h"
#include "production/Player.h"
#include "production/areas/BaseWorkArea.h"
#include "rewards/Rewards.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "services/analytics/Analytics.h"
#include "tutorial/TutorialManager.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/world/WorldInteractableActor.h"

namespace {

class Debug : public AccountsTest {
public:
    static void Press(std::string_view name) { DebugOptions::Current().Get(name).press(); }
    static void Set(std::string_view name, int value) {
        DebugOptions::Current().Get(name).write(std::to_string(value));
    }
    static int Value(std::string_view name) { return std::stoi(DebugOptions::Current().Get(name).read()); }

    /// Says whether the option has reloaded the game.
    static bool PressAndWait(std::string_view name) {
        // The Ref turns empty when its session is destroyed, which is how a reload is told from a
        // plain press.
        const Engine::Ref<GameSession> before = GameSession::Current();
        Press(name);
        // These steps let a reload begin; without them the wait could end at once on the old
        // session.
        Step(3);
        PlayUntil([] { return GameSession::Current() != nullptr; }, 10);
        Step(3);
        return !before;
    }
};

TEST_F(Debug, EveryOptionRunsInOrderOnAGameInProgress) {
    Platform::SetCondition("social", "accept");
    Boot(SaveWith(4));
    for (const DebugOption& option : DebugOptions::Current().All()) {
        SCOPED_TRACE(option.name);
        // This one would clear the game that the options after it need; the new game test presses
        // it instead.
        if (option.name == "ClearPlayerPrefs") {
            continue;
        }
        // Repeated for each option, as the one before may have reloaded the game.
        EnterHangar();
        if (option.IsButton()) {
            PressAndWait(option.name);
        } else {
            option.write("1");
        }
    }
    // The list logs out of the social network before it fetches the friends.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Failed to fetch friends. Reason: not signed in"});
    // Checked after the whole list, so these values must also outlast the options that ran later.
    EXPECT_EQ(Session().Analytics().MaximumDelivererLevel(), 1000);
    EXPECT_EQ(Session().Analytics().DropItemsCollected(), 999);
    EXPECT_EQ(Value("AlienPart"), 1);
    EXPECT_GE(Session().Player().SoftCurrencyWallet().TotalEarned(), Number(1, 12));
}

TEST_F(Debug, ValuesKeepToTheirLimits) {
    // Before Boot there is no game to read from, and the option must still give 0.
    EXPECT_EQ(Value("HardCurrency"), 0);
    Boot(SaveWith(4));
    const int lastDay = static_cast<int>(DailyRewardDatabase::Instance().DailyRewards().size()) - 1;
    // The rows run on one game in this order, so HardCurrency 3 after 700 shows that writing sets
    // and doesn't add. For TargetFps 5 rises to 11, yet -1 is kept as a value of its own.
    // DailyRewardIndex is held between 0 and the last index.
    const std::tuple<std::string, int, int> cases[]{{"TargetFps", 11, 11},
                                                    {"TargetFps", 5, 11},
                                                    {"TargetFps", -1, -1},
                                                    {"HardCurrency", 700, 700},
                                                    {"HardCurrency", 3, 3},
                                                    {"AdCurrency", 12, 12},
                                                    {"Metal", -5, 0},
                                                    {"DailyRewardIndex", 100, lastDay},
                                                    {"DailyRewardIndex", -3, 0},
                                                    {"TotalRocketsLaunched", 30, 30}};
    for (const auto& [name, written, read] : cases) {
        Set(name, written);
        EXPECT_EQ(Value(name), read) << name << " " << written;
    }

    Session().Player().SoftCurrencyWallet().SetCurrent(Number(500));
    // A negative power makes GetMoney leave zero, and the 500 set before shows that the wallet was
    // really written.
    Set("MoneyPower", -2);
    Press("GetMoney");
    EXPECT_EQ(Session().Player().SoftCurrencyWallet().Current(), Number::Zero);

    // Already above 50, so the option must not lower it.
    Session().Analytics().Model().minigameSuccessInteractions = 60;
    Press("HelpLaunch50Times");
    EXPECT_EQ(Session().Analytics().MinigameSuccessInteractions(), 60);
}

TEST_F(Debug, ProgressOptionsMoveTheHangarOn) {
    Boot(SaveWith(4));
    EnterHangar();
    MissionManager& mission = *SpaceCenterSession::Current()->Mission();
    Session().Player().SoftCurrencyWallet().SetCurrent(Number(1, 4));
    const int level = mission.AllWorkAreas().front()->Level();
    Set("LevelUpEverything", 3);
    EXPECT_EQ(mission.AllWorkAreas().front()->Level(), level + 3);

    const auto build = mission.CurrentState()->CurrentSubObjectiveState()->CurrentObjective();
    const Number built = build->current;
    // The value sets how much the next press of AdvanceObjective adds.
    Set("ObjectiveAdvancement", 500);
    Press("AdvanceObjective");
    EXPECT_EQ(build->current, built + Number(500));

    for (int press = 0; press < 4; ++press) {
        PressAndWait("SkipCurrentObjective");
    }
    EXPECT_EQ(mission.CurrentState()->State(), ObjectiveStateEnum::RocketLaunchObjectiveState);

    Set("MissionsToSkip", 2);
    PressAndWait("SkipMissions");
    // Two skipped missions count as launches, on top of the save's four.
    EXPECT_EQ(Session().TotalRocketsLaunched(), 6);

    // No reload happens here, while the new game test expects one from the same option.
    EXPECT_FALSE(PressAndWait("UnlockAllHangars"));
    EXPECT_EQ(Session().AvailableHangars().size(), BalanceDatabase::Instance().GetAllHangarsBalance().size());
}

TEST_F(Debug, PrizeOptionsReachTheirFeatures) {
    Boot(SampleSave("LateGame"));
    EnterHangar();
    const auto visitors = [] { return Engine::Scenes::FindAll<WorldInteractableActorInstance>().size(); };
    for (const std::string_view option : {"SpawnLaika", "SpawnUfo"}) {
        const std::size_t before = visitors();
        PressAndWait(option);
        EXPECT_GT(visitors(), before) << option;
    }

    PlayerMissions::Current().FillMissionsTutorial();
    Press("CompleteSecondMission");
    // The second mission is at index 1; the first must stay open to show that the option picks by
    // position.
    EXPECT_FALSE(PlayerMissions::Current().DailyMissions().at(0)->IsComplete());
    EXPECT_TRUE(PlayerMissions::Current().DailyMissions().at(1)->IsComplete());

    Rewards& rewards = Session().Player().Rewards();
    // Takes the reward first, so that its being available afterwards comes from the reset.
    rewards.GetNextDailyReward();
    Press("ResetDailyRewards");
    EXPECT_TRUE(rewards.IsRewardAvailable());
    EXPECT_EQ(Value("DailyRewardIndex"), 0);

    const int cards = Session().Analytics().SuperWorkerCardsObtained();
    // RareLootBox hands out its cards and leaves no opening on screen, while Launch01LootBox
    // leaves the opening running.
    PressAndWait("RareLootBox");
    EXPECT_GT(Session().Analytics().SuperWorkerCardsObtained(), cards);
    EXPECT_FALSE(LootBoxManager::IsOpen());
    PressAndWait("Launch01LootBox");
    EXPECT_TRUE(LootBoxManager::IsOpen());
}

TEST_F(Debug, NewGameCanSkipTheTutorialAndBeClearedAgain) {
    Platform::SetCondition("games", "off");
    // Without a save the game starts in the main tutorial, which SkipTutorial has to end.
    Boot();
    EXPECT_TRUE(PressAndWait("SkipTutorial"));
    EXPECT_FALSE(Session().Tutorial()->InProgress(TutorialSequenceId::Main));
    EXPECT_TRUE(PressAndWait("ClearPlayerPrefs"));
    EXPECT_TRUE(Session().Tutorial()->InProgress(TutorialSequenceId::Main));
    EXPECT_TRUE(PressAndWait("UnlockAllHangars"));
    EXPECT_EQ(Session().NextHangarToUnlock(), HangarId::Invalid);
}

TEST_F(Debug, SavedStateComesBackButAMissingOrUnreadableOneChangesNothing) {
    Boot(SaveWith(4));
    Set("HardCurrency", 111);
    Press("SaveState01");
    EXPECT_TRUE(WasLogged("SaveState01 saved successfully"));
    Set("HardCurrency", 222);
    // Puts 222 on disk while state 01 still holds 111, so the two can be told apart below.
    Press("SaveGame");

    // State 02 is cut off in the middle of its JSON, and this test doesn't write a state 03.
    // Neither may reload the game or touch the save.
    PersistenceFileManager::WriteAllText("SaveState02.json", "{\"model\":");
    EXPECT_FALSE(PressAndWait("LoadState02"));
    EXPECT_FALSE(PressAndWait("LoadState03"));
    EXPECT_FALSE(WasLogged("Loaded SaveState"));
    EXPECT_EQ(SavedGame()->Model().playerModel.hardCurrency.current, 222);

    EXPECT_TRUE(PressAndWait("LoadState01"));
    EXPECT_EQ(Value("HardCurrency"), 111);
}

TEST_F(Debug, CloudOptionsUploadAndOfferTheDownload) {
    Boot(SaveWith(4));
    Settle();
    Press("UploadSave");
    Settle();
    EXPECT_TRUE(WasLogged("Save upload result: True"));
    Press("CleanCloudCache");
    Press("DownloadSave");
    // A second press before the first has settled must not open a second popup.
    Press("DownloadSave");
    Settle();
    EXPECT_EQ(Engine::Scenes::FindAll<CloudSavePopupUI>().size(), 1u);
}

TEST_F(Debug, ConsoleIsOnlyThereUnderTheFlagAndKeepsItsKeysFromTheGame) {
    Boot(SaveWith(4));
    DebugConsole::CreateIfAllowed();
    EXPECT_FALSE(Engine::Scenes::FindFirst<DebugConsole>());

    Engine::Application::Configure({.dataFolder = DataFolder(), .isDebug = true});
    DebugConsole::CreateIfAllowed();
    const auto console = Engine::Scenes::FindFirst<DebugConsole>();
    const auto press = [](Engine::Key key) {
        Engine::Input::FeedKey(key);
        Step(2);
    };
    press(Engine::Key::Console);
    const auto rows = console->GetAllInChildren<Engine::Button>();
    ASSERT_EQ(rows.size(), DebugOptions::Current().All().size());

    rows.front()->Click();
    // The field refuses the x and holds 2.57, Backspace leaves 2.5, and Enter applies it as the
    // time scale.
    Engine::Input::FeedText("2.5x7");
    Step();
    press(Engine::Key::Backspace);
    press(Engine::Key::Enter);
    EXPECT_EQ(Engine::Time::Scale(), 2.5f);

    // Back has to close the console and stop there; a game screen reacting to the same key would
    // change this count.
    const int openScreens = CloseableUIManager::Current()->OpenCloseableCount();
    press(Engine::Key::Back);
    EXPECT_FALSE(rows.front()->IsActiveInHierarchy());
    EXPECT_EQ(CloseableUIManager::Current()->OpenCloseableCount(), openScreens);
}

TEST_F(Debug, FrameRateIsMeasuredWhileTheGameStandsStill) {
    using Kestrune::DebugUtils::FPSCounter;
    // At scale 0 scaled time stands still, so the counter has to measure unscaled time to reach
    // 60.
    Engine::Time::SetScale(0);
    Press("ShowFPS");
    Press("ShowFPS");
    const auto counters = Engine::Scenes::FindAll<FPSCounter>();
    ASSERT_EQ(counters.size(), 1u);
    Play(0.6f);
    EXPECT_EQ(counters.front()->GetInChildren<Engine::Label>()->Text(), "60.0 FPS");
    // Red is the middle band of the three and Yellow the lowest.
    EXPECT_EQ(FPSCounter::ColorOf(30), ColorPresets::Green);
    EXPECT_EQ(FPSCounter::ColorOf(20), ColorPresets::Red);
    EXPECT_EQ(FPSCounter::ColorOf(10), ColorPresets::Yellow);
}

} // namespace
