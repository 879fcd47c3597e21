/*
 * Takes whole game sessions through start, pause, save, reload, hangar changes and quit, and
 * checks what reaches the disk and what stays alive. Tests change the live session through
 * Session() and then compare it with the stored save or with the next session. A reload replaces
 * the session and its UI, so anything that belongs to them has to be fetched again afterwards.
 * Settings that must act on startup, such as a failing disk or an event handler, are made before
 * Boot.
 */
#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "app/GameSettingsModel.h"
#include "app/SpaceCenterSession.h"
#include "app/StartGame.h"
#include "engine/core/Format.h"
#include "engine/core/Worker.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/WindowLoop.h"
#include "engine/text/Label.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionManager.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "support/FlakyDisk.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/ICommandTableTab.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/SimplePopup.h"
#include "universe/UniverseMap.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};
// The last hangar whose first number is 0: once it is bought, the next one to unlock is {1, 0}.
constexpr HangarId Station{0, 2};

class GameSessionTest : public GameTest {
protected:
    // Looks the wallet up in the current session on each call. Don't keep the reference across a
    // reload or a new Boot.
    static HardCurrencyManager& Stars() { return Session().Player().HardCurrencyWallet(); }

    static Engine::DateTime SavedLastGameTime() {
        return Engine::DateTime::FromBinary(SavedGame()->Model().GetGameInfo(Earth).lastGameTime);
    }

    // Call it after a reload has been requested but while the old session still lives. The Ref
    // turns false when that session is destroyed, so waiting for both conditions rules out taking
    // the old session for the new one. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    static void PlayThroughReload() {
        const Engine::Ref<GameSession> old = GameSession::Current();
        ASSERT_TRUE(PlayUntil([&] { return !old && GameSession::Current(); }, 0.5f));
        Play(1);
    }
};

TEST_F(GameSessionTest, FirstStartShowsEachLogoForASecond) {
    // Works only while the Loading scene exists, since the result of Find is used unchecked.
    const auto isShown = [](const char* logo) {
        return Engine::Scenes::Find("Loading")->Find(std::string("//") + logo)->IsActiveSelf();
    };
    StartGame();
    // The checks fall at 0.95 s, just within the first logo's second, at 1.95 s, just within the
    // second logo's, and at 2.2 s, when loading must be over.
    Play(0.95f);
    EXPECT_TRUE(isShown("CompanyLogo") && !isShown("GameLogo"));
    Play(1);
    EXPECT_TRUE(!isShown("CompanyLogo") && isShown("GameLogo"));
    EXPECT_FALSE(GameSession::Current());
    Play(0.25f);
    EXPECT_FALSE(Engine::Scenes::Find("Loading"));
    EXPECT_EQ(SpaceCenterSession::Current()->Id(), Earth);
    EXPECT_TRUE(SavedGame());

    // The error has to be announced before the second initialisation causes it.
    ExpectError("Multiple GameSession initialization denied.");
    ApplicationSession::InitializeGame();
}

TEST_F(GameSessionTest, QuitKeepsTheGameAndTheSettings) {
    Boot(SampleSave("AfterTutorial"));
    Stars().SetCurrent(77);
    ApplicationSession::Settings().ToggleMusic(false);
    // A slow disk: the process may only end once all that it handed over is written.
    Engine::Worker::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    Engine::Application::Shutdown();
    // A missing file reads as an empty object, so the test fails on the expected values and not on
    // an empty optional.
    const auto onDisk = [](const std::filesystem::path& file) { return Engine::Files().Read(file).value_or("{}"); };
    const std::string save = onDisk(PersistenceFileManager::GetFullPath(Persistence::TargetPath()));
    EXPECT_EQ(Engine::FromJson<GameSaveFile>(save, {.isStored = true}).Model().playerModel.hardCurrency.current, 77);
    const Engine::Data preferences =
        Engine::Data::FromJson(onDisk(Engine::Application::DataFolder() / "Preferences.json"));
    ASSERT_TRUE(preferences.Find("Settings"));
    // The settings are stored as JSON text inside the preferences, so they need a second parse.
    EXPECT_FALSE(Engine::FromJson<GameSettingsModel>(preferences.Find("Settings")->AsText()).isMusicActive);

    Platform::UseLocalServices();
    // Booted without a sample save, so the stars and the music setting can only come from what the
    // shutdown left behind.
    Boot();
    EXPECT_EQ(Stars().Current(), 77);
    EXPECT_FALSE(ApplicationSession::Settings().IsMusicActive());
}

TEST_F(GameSessionTest, PowerSavingDrawsThirtyFramesASecondFromTheStartAndAtEachToggle) {
    // Reads the target again on each call, so it follows a toggle at once.
    const auto drawn = [] { return Engine::PacedFrameRate(Engine::Application::TargetFrameRate(), true); };
    Boot(SampleSave("AfterTutorial"));
    EXPECT_EQ(drawn(), 60);
    ApplicationSession::Settings().TogglePowerSaving(true);
    EXPECT_EQ(drawn(), 30);

    Engine::Application::Shutdown();
    Platform::UseLocalServices();
    Boot();
    EXPECT_EQ(drawn(), 30);
    ApplicationSession::Settings().TogglePowerSaving(false);
    EXPECT_EQ(drawn(), 60);
}

TEST_F(GameSessionTest, PauseLeavesTheSaveOnDiskBeforeTheGameGoesToTheBackground) {
    Boot(SampleSave("AfterTutorial"));
    EnterHangar();
    Stars().SetCurrent(77);
    // A slow disk: a phone may end a paused game without another frame, so the pause's save must be written by then.
    Engine::Worker::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    // No frame is played between the pause and the read, so the write must be finished when this
    // call returns.
    Engine::Application::SetPaused(true);
    const std::optional<std::string> save =
        Engine::Files().Read(PersistenceFileManager::GetFullPath(Persistence::TargetPath()));
    ASSERT_TRUE(save);
    EXPECT_EQ(Engine::FromJson<GameSaveFile>(*save, {.isStored = true}).Model().playerModel.hardCurrency.current, 77);
    Engine::Application::SetPaused(false);
}

TEST_F(GameSessionTest, ReloadKeepsReplacesOrDeletesTheSave) {
    Boot(SampleSave("AfterTutorial"));
    Stars().SetCurrent(77);
    ApplicationSession::Reload();
    // A second request before the first is carried out must do no harm. The 77 stars, so far set
    // only in the running game, have to survive the reload.
    ApplicationSession::Reload();
    PlayThroughReload();
    EXPECT_EQ(Stars().Current(), 77);

    ApplicationSession::ReloadWithNewSave(SampleSave("LateGame"));
    PlayThroughReload();
    EXPECT_EQ(Session().TotalRocketsLaunched(), 300);
    // Invalid means that no hangar is left to unlock in this late save.
    EXPECT_EQ(Session().NextHangarToUnlock(), HangarId::Invalid);
    EXPECT_EQ(SavedGame()->Model().gameSessionModel.totalRocketsLaunched, 300);

    // A null save deletes the stored one, and the game starts over with no launches.
    ApplicationSession::ReloadWithNewSave(nullptr);
    PlayThroughReload();
    EXPECT_EQ(SavedGame()->Model().gameSessionModel.totalRocketsLaunched, 0);
}

TEST_F(GameSessionTest, ReloadFromAnyTabLeavesNothingBehind) {
    Boot(SampleSave("AfterTutorial"));
    const auto tabs = [] { return Session().PersistentUI()->CommandTableUI()->AllTabs(); };
    const auto reloadFromEachTab = [&] {
        // Goes by index and asks for the tabs anew each time, because the reload at the end of
        // each pass replaces them.
        for (std::size_t index = 0; index < tabs().size(); ++index) {
            EnterHangar();
            tabs()[index]->OnSelect();
            Play(0.5f);
            ApplicationSession::ReloadWithNewSave(SampleSave("AfterTutorial"));
            PlayThroughReload();
        }
        // Inactive components are counted too, so that hidden leftovers show up.
        return Engine::Scenes::FindAll<Engine::Component>(Engine::Search::IncludeInactive).size();
    };
    // The first round fills the pools.
    const std::size_t components = reloadFromEachTab();
    EXPECT_EQ(reloadFromEachTab(), components);
}

TEST_F(GameSessionTest, TwentyReloadsAddNoLiveObjects) {
    Boot(SampleSave("AfterTutorial"));
    const auto liveAfterReload = [] {
        EnterHangar();
        ApplicationSession::ReloadWithNewSave(SampleSave("AfterTutorial"));
        PlayThroughReload();
        return Engine::Tracked::LiveCount();
    };
    // The count after the first reload is the yardstick for the nineteen that follow. They may end
    // with fewer objects but never with more, and the ASSERT stops at the first reload that does.
    const std::size_t live = liveAfterReload();
    for (int reload = 2; reload <= 20; ++reload) {
        ASSERT_LE(liveAfterReload(), live) << "after reload " << reload;
    }
}

TEST_F(GameSessionTest, SaveWithoutAUsableCurrentHangarStillStarts) {
    // None of the lists contains Station, which the save names as its current hangar. The first is
    // empty, and in the last an entry that cannot be used stands before Earth.
    const std::vector<HangarId> lists[]{{}, {Earth}, {HangarId(99, 0), Earth}};
    Boot();
    for (const std::vector<HangarId>& available : lists) {
        const auto save = SampleSave("AfterTutorial");
        save->Model().gameSessionModel.availableHangars = available;
        save->Model().gameSessionModel.currentHangar = Station;
        ApplicationSession::ReloadWithNewSave(save);
        PlayThroughReload();
        EXPECT_EQ(SpaceCenterSession::Current()->Id(), Earth);
    }
}

TEST_F(GameSessionTest, OnlyAnotherAvailableHangarIsBuiltAnew) {
    Boot(SampleSave("AfterTutorial"));
    EnterHangar();
    int initialisations = 0;
    Session().OnSpaceCenterInitialized.Add(this, [&] { ++initialisations; });
    // The Ref doesn't keep the mission alive: it turns false when the hangar is torn down, which
    // tells a rebuilt hangar from one that was kept.
    const Engine::Ref<MissionManager> earthMission = SpaceCenterSession::Current()->Mission();

    // Station is still locked in this save and Earth is already current. Together the two calls
    // raise the event once and leave Earth's mission alive.
    Session().ChangeGameContext(Station);
    Session().ChangeGameContext(Earth);
    Step();
    EXPECT_EQ(initialisations, 1);
    EXPECT_TRUE(earthMission);

    Session().ChangeGameContext(Moon);
    Step();
    EXPECT_EQ(initialisations, 2);
    EXPECT_FALSE(earthMission);
    EXPECT_EQ(Session().CurrentHangar(), Moon);
    // The handler refers to a local counter, so it must be gone before the test returns.
    Session().OnSpaceCenterInitialized.RemoveAll(this);
}

TEST_F(GameSessionTest, HangarIsBoughtOnceWithEnoughLaunchesAndCoins) {
    Boot(SampleSave("AfterTutorial"));
    const HangarBalance& station = *BalanceDatabase::Instance().GetHangarBalance(Station);
    auto& coins = Session().Player().SoftCurrencyWallet();
    // Sets the launches to the required number less missingRockets and the coins to a multiple of
    // the price, then tries to buy. A purchase takes exactly one price and a refusal takes
    // nothing: two prices become one, while half a price stays half.
    const auto tryUnlock = [&](int missingRockets, double timesThePrice) {
        Session().Model().totalRocketsLaunched = station.RocketsToUnlock() - missingRockets;
        coins.SetCurrent(station.UnlockCost() * timesThePrice);
        const bool unlocked = Session().UnlockHangar(Station);
        EXPECT_EQ(coins.Current(), station.UnlockCost() * (timesThePrice - (unlocked ? 1 : 0)));
        return unlocked;
    };
    EXPECT_FALSE(tryUnlock(1, 2));
    EXPECT_FALSE(tryUnlock(0, 0.5));
    EXPECT_TRUE(tryUnlock(0, 2));
    // Launches and coins would suffice again, so only the earlier purchase can be the reason for
    // this refusal.
    EXPECT_FALSE(tryUnlock(0, 2));
    EXPECT_EQ(Session().HighestHangar(), Station);
    EXPECT_EQ(Session().NextHangarToUnlock(), HangarId(1, 0));
}

TEST_F(GameSessionTest, ClockSavesEveryFiveMinutes) {
    const auto save = SampleSave("AfterTutorial");
    // Saves fall on multiples of 300 s played. From 590, eight seconds lead to 598, still short of
    // 600, and three more to 601, just past it.
    save->Model().analyticsModel.sessionTimePlayed = 590;
    Boot(save);
    Stars().SetCurrent(77);
    Play(8);
    EXPECT_NE(SavedGame()->Model().playerModel.hardCurrency.current, 77);
    Play(3);
    EXPECT_EQ(SavedGame()->Model().playerModel.hardCurrency.current, 77);
}

TEST_F(GameSessionTest, SavesWhileAwayDoNotEraseTheTimeAway) {
    Boot(SampleSave("AfterTutorial"));
    EnterHangar();
    // The next test shows that a save made before the reward is offered keeps the old time. With
    // the reward claimed, the pause can record the present.
    SpaceCenterSession::Current()->GameInfo().SetIdleRewardClaimed(true);
    Play(2);
    Engine::Application::SetPaused(true);
    const Engine::DateTime left = Engine::DateTime::UtcNow();
    EXPECT_EQ(SavedLastGameTime(), left);

    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(3));
    // If this save wrote the current time, the three hours away would be lost.
    Session().Save(false);
    EXPECT_EQ(SavedLastGameTime(), left);
    Engine::Application::SetPaused(false);
}

TEST_F(GameSessionTest, SaveBeforeTheIdleRewardIsOfferedKeepsTheTimeAway) {
    const Engine::DateTime left = Engine::DateTime::UtcNow();
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(3));
    // Added before Boot because the event is raised during it, ahead of the idle reward.
    GameSession::OnGameSessionInitialized.Add(this, [&] {
        Session().Save(false);
        EXPECT_EQ(SavedLastGameTime(), left);
    });
    Boot(SampleSave("AfterTutorial"));
}

TEST_F(GameSessionTest, EveryFailedWriteShowsOneDialogForItsCauseOnceThereIsAHud) {
    // The texts of each dialog, which are then closed.
    const auto shownDialogs = [] {
        Step(3);
        std::vector<std::vector<std::string>> dialogs;
        for (const Engine::Ref<SimplePopup>& popup : Engine::Scenes::FindAll<SimplePopup>()) {
            std::vector<std::string>& texts = dialogs.emplace_back();
            for (const Engine::Ref<Engine::Label>& label : popup->GetAllInChildren<Engine::Label>()) {
                texts.push_back(label->Text());
            }
            popup->Close();
        }
        Step(3);
        return dialogs;
    };
    ExpectError("flaky disk");
    FlakyDisk disk;
    // Makes writes fail from the very next one with the given error. Saving twice checks that a
    // repeated failure brings no second dialog.
    const auto failWrites = [&](std::errc error) {
        disk.Recover();
        disk.FailAfter(0, error);
        Session().Save(false);
        Session().Save(false);
        Play(2);
    };
    // Set before Boot, so the first failure happens while there is no HUD yet and its dialog has
    // to wait for one.
    disk.FailAfter(0, std::errc::no_space_on_device);
    Boot(SampleSave("AfterTutorial"));
    using namespace ScriptLocalization::Main;
    const std::string folder = PersistenceFileManager::DefaultDirectory().string();
    struct Case {
        std::errc error;
        std::string title;
        std::string description;
    };
    const Case cases[]{
        {std::errc::no_space_on_device, disk_full_popup_title(), disk_full_popup_description()},
        {std::errc::read_only_file_system, save_failed_popup_title(), save_read_only_popup_description()},
        {std::errc::file_too_large, save_failed_popup_title(), save_too_large_popup_description()},
        {std::errc::directory_not_empty, save_failed_popup_title(),
         Engine::Format(save_in_the_way_popup_description(), folder)},
        {std::errc::filename_too_long, save_failed_popup_title(), save_path_too_long_popup_description()},
        {std::errc::io_error, save_failed_popup_title(), save_device_error_popup_description()},
    };
    for (const Case& given : cases) {
        // The full disk already failed during Boot, and its dialog is still waiting to be read.
        if (given.error != std::errc::no_space_on_device) {
            failWrites(given.error);
        }
        // ElementsAre with one matcher demands exactly one dialog. IsSupersetOf leaves room for
        // its other labels.
        EXPECT_THAT(shownDialogs(), testing::ElementsAre(testing::IsSupersetOf({given.title, given.description})))
            << given.description;
    }

    // Once in a run for each cause, however it comes.
    for (const std::errc error : {std::errc::permission_denied, std::errc::no_space_on_device, std::errc::file_exists,
                                  std::errc::not_a_directory, std::errc::io_error}) {
        failWrites(error);
    }
    // Permission denied, file exists and not a directory occur here for the first time, yet bring
    // no dialog: each counts as a cause that has already been shown.
    EXPECT_THAT(shownDialogs(), testing::IsEmpty());
}

TEST_F(GameSessionTest, ANewGameThatCannotBeSavedSaysSoOverTheGreetingWhichGoesOnOnceTheDialogIsClosed) {
    ExpectError("flaky disk");
    FlakyDisk disk;
    disk.FailAfter(0, std::errc::read_only_file_system);
    Boot();
    // The greeting needs both the open map and the tutorial step, so a dialog that closed the map
    // or moved the tutorial on would be noticed.
    const auto isGreeting = [] {
        return Session().UniverseMap()->IsOpen() &&
               Session().Tutorial()->InProgress(TutorialSequenceId::Main, TutorialStepId::GreetPlayerGalaxy);
    };
    ASSERT_TRUE(PlayUntil([] { return !Engine::Scenes::FindAll<SimplePopup>().empty(); }, 10));
    Engine::Scenes::FindAll<SimplePopup>()[0]->Close();
    // Gives a second dialog time to appear before the next line rules it out.
    Play(2);
    EXPECT_TRUE(Engine::Scenes::FindAll<SimplePopup>().empty());
    EXPECT_TRUE(isGreeting());
}

} // namespace
