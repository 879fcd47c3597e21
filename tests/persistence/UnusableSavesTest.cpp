/*
 * Boots the whole game on saves that are damaged, too old, too new or hold impossible values, and
 * checks what the player then has and is told. Each test changes the text or model of a sample
 * save, puts it in the save folder and boots. It then looks at the session, the popups, the kept
 * files and the logged warnings. A restart usually follows, to show that the repair was written
 * back and the message is not repeated. Values are often taken in the hook that runs when the
 * session is initialized, because play changes them soon after.
 */
#include "app/ApplicationSession.h"
#include "boosts/IncomeBoostManager.h"
#include "engine/core/Worker.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "platform/Platform.h"
#include "production/Player.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "rewards/idle/IdleRewardUI.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/companion/TutorialCompanionController.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/SimplePopup.h"
#include "universe/UniverseMap.h"

namespace {

/// Saves that the game cannot take as they are, booted as a player would meet them.
class UnusableSaves : public GameTest {
protected:
    // Collects warnings from here on, over every boot and restart of a test. A test that counts
    // again has to clear the list first.
    UnusableSaves() {
        Engine::Log::OnMessage().Add(this, [this](const Engine::Log::Message& message) {
            if (message.level == Engine::Log::Level::Warning) {
                warnings.push_back(message.text);
            }
        });
    }

    // The log's handler points to this fixture, so it must go before the fixture does.
    ~UnusableSaves() override { Engine::Log::OnMessage().RemoveAll(this); }

    // Counts messages, not occurrences: a line that holds the text twice counts once.
    std::size_t WarningsAbout(std::string_view text) const {
        return std::ranges::count_if(warnings,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Creates the file's own folder, not just the save folder, since a name such as
    // Cloud/CloudSave.json has one of its own. The drain keeps a queued write from replacing the
    // bytes.
    static void Put(const std::string& file, const std::string& bytes) {
        Engine::Worker::Drain();
        const std::filesystem::path path = PersistenceFileManager::GetFullPath(file);
        Engine::Files().CreateFolders(path.parent_path());
        Engine::Files().Write(path, bytes);
    }

    /// Without a game, and with nothing in the save folder.
    static void StartOver() {
        // The first pass of a test may have no running game, and then only the folder is emptied.
        // After a shutdown the local services are set up again for the next boot.
        if (ApplicationSession::IsStarted()) {
            Engine::Application::Shutdown();
            Platform::UseLocalServices();
        }
        // Comes after the shutdown and before the deletion, so that a last write of the old game
        // cannot put a save back into the emptied folder.
        Engine::Worker::Drain();
        std::filesystem::remove_all(PersistenceFileManager::DefaultDirectory());
    }

    static std::optional<std::string> Contents(const std::string& file) {
        Engine::Worker::Drain();
        return Engine::Files().Read(PersistenceFileManager::GetFullPath(file));
    }

    static std::string Shown(const Engine::Component& counter) {
        return counter.GetInChildren<Engine::Label>()->Text();
    }

    static std::vector<Engine::Ref<SimplePopup>> Popups() { return Engine::Scenes::FindAll<SimplePopup>(); }

    // The step must be in progress and the companion must belong to it: being due is not enough
    // while a message holds the greeting back.
    static bool IsGreeting() {
        return Session().UniverseMap()->IsOpen() &&
               Session().Tutorial()->InProgress(TutorialSequenceId::Main, TutorialStepId::GreetPlayerGalaxy) &&
               Session().Tutorial()->Companion().Owner() == TutorialStepId::GreetPlayerGalaxy;
    }

    std::vector<std::string> warnings;
};

TEST_F(UnusableSaves, ImpossibleWalletsAndLevelsBecomeTheLeastPossibleAndEachRepairIsLoggedOnce) {
    const auto save = SampleSave("AfterTutorial");
    PlayerModel& player = save->Model().playerModel;
    player.softCurrency.current = Number(-5, 10);
    player.softCurrency.totalEarned = Number(std::numeric_limits<double>::quiet_NaN());
    player.hardCurrency.current = -1000;
    GameInfoModel& hangar = save->Model().GetGameInfo(save->Model().gameSessionModel.currentHangar);
    hangar.elevator.level = -4;
    hangar.currentRocketBuildObjective->current = Number(-3, 2);
    hangar.heldIdleReward = Number(-3, 2);
    hangar.heldIdleTime = -5;
    // A sound value in the same hangar, kept to show that the repair touches only the broken
    // fields.
    const int firstFloorLevel = hangar.floors.at(0).level;

    // Empty until the hook runs, so a boot that never starts a session fails the comparison
    // instead of passing by chance.
    std::optional<std::tuple<Number, Number, int>> atStart;
    GameSession::OnGameSessionInitialized.Add(this, [&atStart] {
        Player& player = Session().Player();
        atStart.emplace(player.SoftCurrencyWallet().Current(), player.SoftCurrencyWallet().TotalEarned(),
                        player.HardCurrencyWallet().Current());
    });
    Boot(save);
    EXPECT_EQ(atStart, std::tuple(Number::Zero, Number::Zero, 0));
    // The hangar has been earning since, from nothing.
    const Number coins = Session().Player().SoftCurrencyWallet().Current();
    // Anything below 1 can only be what was earned since the start. The counter is compared with
    // the amount read just before, not with zero.
    EXPECT_LT(coins, Number(1));
    EXPECT_EQ(Shown(*Session().PersistentUI()->SoftCurrencyUI()), coins.ToNiceString());
    EXPECT_EQ(Shown(*Session().PersistentUI()->HardCurrencyUI()), "0");
    const GameInfoModel& repaired = Persistence::GetHangar(hangar.hangarId);
    // A level of -4 becomes 1, the lowest a level can have, while negative amounts become 0.
    EXPECT_EQ(repaired.elevator.level, 1);
    EXPECT_EQ(repaired.floors.at(0).level, firstFloorLevel);
    for (const char* field : {"PlayerModel.SoftCurrency.current", "PlayerModel.SoftCurrency.totalEarned",
                              "PlayerModel.HardCurrency.current", "gameInfoModelsList.P0H0.Elevator.Level",
                              "gameInfoModelsList.P0H0.CurrentRocketBuildObjective.current",
                              "gameInfoModelsList.P0H0.HeldIdleReward", "gameInfoModelsList.P0H0.HeldIdleTime"}) {
        EXPECT_EQ(WarningsAbout(field), 1u) << field;
    }
    // The total of the hard currency was not damaged, so it must not be named.
    EXPECT_EQ(WarningsAbout("HardCurrency.totalEarned"), 0u);

    // The repaired values were saved, so the second start finds nothing to mend. Without clearing,
    // the first start's warnings would be counted again.
    warnings.clear();
    Restart();
    EXPECT_EQ(WarningsAbout("which cannot be"), 0u);
}

// Both kinds of save lead to the same outcome: the file is set aside, a new game begins, and the
// message has to be closed before the greeting starts.
TEST_F(UnusableSaves, AnUnreadableOrTooOldSaveIsKeptAndThePlayerToldOnceBeforeTheGreeting) {
    const std::string damaged = R"({"metadata": {"hasValue": fal)";
    const std::string tooOld = SampleSaveText("Version1.11");
    ExpectError("Failed to read");

    for (const std::string& bytes : {damaged, tooOld}) {
        SCOPED_TRACE(bytes.substr(0, 60));
        StartOver();
        Put(Persistence::TargetPath(), bytes);
        // The same bytes also stand in for the temporary file and the cloud save, so there is no
        // good copy to fall back on and the game must start anew.
        Put(Persistence::TargetPath() + ".tmp", bytes);
        Put("Cloud/CloudSave.json", bytes);

        Boot();
        EXPECT_EQ(Contents(Persistence::TargetPath() + ".unreadable-1"), bytes);
        ASSERT_EQ(Popups().size(), 1u);
        EXPECT_EQ(Popups()[0]->Object().GetInChildren<Engine::Label>()->Text(),
                  ScriptLocalization::Main::unreadable_save_popup_title());
        // Gives the greeting time to break in, if it were going to. It must still wait with the
        // popup open.
        Play(5);
        EXPECT_FALSE(IsGreeting()) << "the message comes first";
        ASSERT_EQ(Popups().size(), 1u);

        Popups()[0]->Close();
        EXPECT_TRUE(PlayUntil(IsGreeting, 5));
        EXPECT_TRUE(Popups().empty());
        EXPECT_EQ(Session().TotalRocketsLaunched(), 0);

        Restart();
        Play(2);
        EXPECT_TRUE(Popups().empty());
        EXPECT_TRUE(IsGreeting());
        EXPECT_EQ(Contents(Persistence::TargetPath() + ".unreadable-1"), bytes);
        // A second kept file would mean that the restart met an unreadable save again, and not the
        // new game saved in its place.
        EXPECT_FALSE(Contents(Persistence::TargetPath() + ".unreadable-2"));
    }
}

// The message counts as given when the popup is closed, not when the file is moved or the popup
// appears. Ending the game before that must bring it back at the next start.
TEST_F(UnusableSaves, AGameThatEndsBeforeTheMessageOfAKeptSaveGivesItAtTheNextStart) {
    ExpectError("Failed to read");
    const auto isToldOfKeptSave = [] {
        return Popups().size() == 1 && Popups()[0]->Object().GetInChildren<Engine::Label>()->Text() ==
                                           ScriptLocalization::Main::unreadable_save_popup_title();
    };
    // Ended right after the move, and once the new game was written too.
    for (const bool isNewGameWritten : {false, true}) {
        SCOPED_TRACE(isNewGameWritten);
        StartOver();
        Put(Persistence::TargetPath(), "damaged");
        // Loads without booting, so the file is moved aside while no popup can be shown yet.
        Persistence::Load();
        if (isNewGameWritten) {
            Persistence::Flush(false);
        }
        Engine::Worker::Drain();
        Persistence::Unload();

        Boot();
        EXPECT_TRUE(isToldOfKeptSave());
        EXPECT_EQ(Contents(Persistence::TargetPath() + ".unreadable-1"), "damaged");
        // Ended while the message is up, it comes again.
        Restart();
        EXPECT_TRUE(isToldOfKeptSave());
        // Only now is the player told, and the restart after this stays quiet.
        Popups()[0]->Close();
        Restart();
        Play(2);
        EXPECT_TRUE(Popups().empty());
    }

    // A temporary file that takes the place of the kept save leaves nothing untold.
    StartOver();
    Put(Persistence::TargetPath(), "damaged");
    // The sample has 4 rockets, so the check below shows that the game went on from the temporary
    // file. Nothing was lost, and so there is no message even though the damaged file was set
    // aside.
    Put(Persistence::TargetPath() + ".tmp", SampleSaveText("AfterTutorial"));
    Boot();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 4);
    Restart();
    EXPECT_TRUE(Popups().empty());
}

TEST_F(UnusableSaves, ANewerVersionsSaveIsCopiedBeforeItIsWrittenBackAndThePlayerToldOnce) {
    // With a record that this version does not know.
    const std::string newer = SampleSaveText("NewerVersion");
    // The kept name carries the version of the save and a running number, so copies of different
    // versions do not collide.
    const std::string copy = Persistence::TargetPath() + ".version-99.0.0-1";
    Put(Persistence::TargetPath(), newer);

    Boot();
    EXPECT_EQ(Contents(copy), newer);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0]->Object().GetInChildren<Engine::Label>()->Text(),
              ScriptLocalization::Main::newer_save_popup_title());
    Popups()[0]->Close();
    Play(2);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 4) << "the game goes on from the save";
    // The save has been written back as this version's. That is why the restart sees no newer
    // save, makes no second copy and gives no message.
    EXPECT_EQ(SavedGame()->Model().VersionProperty(), SemanticVersion("1.31.0"));

    Restart();
    Play(2);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Session().TotalRocketsLaunched(), 4);
    EXPECT_EQ(Contents(copy), newer);
    EXPECT_FALSE(Contents(Persistence::TargetPath() + ".version-99.0.0-2"));
}

TEST_F(UnusableSaves, AMessageOfAKeptSaveIsReadBeforeTheWelcomeBackWhichThenFollows) {
    const auto isWelcomeBackOpen = [] { return Session().PersistentUI()->IdleRewardUI()->IsOpen(); };
    Put(Persistence::TargetPath(), SampleSaveText("NewerVersion"));
    // Three hours away give the welcome back a reason to open, so the two windows compete for the
    // same start.
    Engine::WallClock::Advance(Engine::TimeSpan::FromHours(3));
    Boot();
    // Ten seconds leave the welcome back time to open over the message. One popup, still with the
    // same title, shows that it waited.
    Play(10);
    ASSERT_EQ(Popups().size(), 1u) << "the welcome back closed it";
    EXPECT_EQ(Popups()[0]->Object().GetInChildren<Engine::Label>()->Text(),
              ScriptLocalization::Main::newer_save_popup_title());
    EXPECT_FALSE(isWelcomeBackOpen());

    Popups()[0]->Close();
    EXPECT_TRUE(PlayUntil(isWelcomeBackOpen, 10));
    EXPECT_TRUE(Popups().empty()) << "the message is shown once";
}

TEST_F(UnusableSaves, AnIntegerOutOfRangeComesBackAsTheNearestAllowedValueAndTheRestOfTheSaveIsKept) {
    // Widened to 64 bits so that fields of different integer types can share one table and one
    // comparison.
    const auto starCredits = [] { return std::int64_t{Persistence::GetPlayer().hardCurrency.current}; };
    const auto leaderCards = [] {
        return std::int64_t{Persistence::GetPlayer().inventory.inventory.at(0)->remainingUses};
    };
    const auto lastStepsPart = [] {
        return std::int64_t{Persistence::GetGameSession().tutorial.dynamicSequence.steps.back().substep};
    };
    // These are the paths by which the warnings name the fields, list index included, and they are
    // searched for word for word.
    constexpr const char* StarCredits = "model.PlayerModel.HardCurrency.current";
    constexpr const char* LeaderCards = "model.PlayerModel.Inventory.inventory[0].RemainingUses";
    constexpr const char* LastStepsPart = "model.GameSessionModel.Tutorial.dynamicSequence.steps[17].substep";
    struct Case {
        const char* key;
        std::function<std::int64_t()> valueAtStart;
        /// The field's text in the sample, and what takes its place.
        const char* sound;
        const char* damaged;
        std::int64_t nearest;
    };
    // Star credits go up to a billion, and counts of uses to a million.
    const Case cases[]{
        {StarCredits, starCredits, R"("current": 500})", R"("current": 1e308})", 1'000'000'000},
        {StarCredits, starCredits, R"("current": 500})", R"("current": 1e999999})", 1'000'000'000},
        {StarCredits, starCredits, R"("current": 500})", R"("current": 2147483648})", 1'000'000'000},
        {StarCredits, starCredits, R"("current": 500})", R"("current": -1e308})", 0},
        {StarCredits, starCredits, R"("current": 500})", R"("current": "-Infinity"})", 0},
        {StarCredits, starCredits, R"("current": 500})", R"("current": "NaN"})", 0},
        {LeaderCards, leaderCards, R"("RemainingUses": 12)", R"("RemainingUses": -3)", 0},
        {LeaderCards, leaderCards, R"("RemainingUses": 12)", R"("RemainingUses": 1e308)", 1'000'000},
        {LastStepsPart, lastStepsPart, R"("stepId": 117, "substep": 0)", R"("stepId": 117, "substep": 2147483648)",
         std::numeric_limits<int>::max()},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.damaged);
        std::string save = SampleSaveText("AfterTutorial");
        const std::size_t at = save.find(damage.sound);
        // If the sample no longer held this text, the test would boot a sound save, so it stops
        // here.
        ASSERT_NE(at, std::string::npos);
        save.replace(at, std::string_view(damage.sound).size(), damage.damaged);
        StartOver();
        Put(Persistence::TargetPath(), save);

        std::optional<std::int64_t> atStart;
        GameSession::OnGameSessionInitialized.Add(this, [&] { atStart = damage.valueAtStart(); });
        Boot();
        // The handler refers to variables of this pass, so it is removed before they go and before
        // the restart starts another session.
        GameSession::OnGameSessionInitialized.RemoveAll(this);
        EXPECT_EQ(atStart, damage.nearest);
        EXPECT_EQ(Session().TotalRocketsLaunched(), 4) << "the rest of the save is there";
        EXPECT_FALSE(Contents(Persistence::TargetPath() + ".unreadable-1"));
        EXPECT_EQ(WarningsAbout(fmt::format("The stored {} was", damage.key)), 1u);

        warnings.clear();
        Restart();
        EXPECT_EQ(WarningsAbout("The stored"), 0u) << "the save was written back sound";
        EXPECT_EQ(damage.valueAtStart(), damage.nearest);
    }
}

TEST_F(UnusableSaves, ABoostThatCannotBeIsDroppedOnceAndEveryAmountStaysAsItWas) {
    // Has to match the sample's text exactly, line break and indentation included, because it is
    // searched for as it stands.
    constexpr const char* Boost = R"("multiplier": 2.5,
          "duration": 14400.25,)";
    constexpr const char* Lists = R"("ActiveIncomeBoosts": [)";
    // Ended an hour ago after an hour, so that it would pay for the last hour away of every hangar.
    constexpr const char* EndedNaN =
        R"("EndedIncomeBoosts": [{"startDate": 5251982090427387904, "multiplier": "NaN", "duration": 3600,
            "id": "RouletteBoost"}], "ActiveIncomeBoosts": [)";
    // Each row holds the text to find, its replacement, and the number of warnings that name the
    // boost. Values that are no finite number, 1e999999 among them as it overflows a double, are
    // named twice. Finite ones that cannot be, such as -5 or 1e30, are named once.
    const std::tuple<const char*, std::string, std::size_t> cases[]{
        {Boost, R"("multiplier": "NaN", "duration": 14400.25,)", 2},
        {Boost, R"("multiplier": -5, "duration": 14400.25,)", 1},
        {Boost, R"("multiplier": 0, "duration": 14400.25,)", 1},
        {Boost, R"("multiplier": "Infinity", "duration": 14400.25,)", 2},
        {Boost, R"("multiplier": 1e999999, "duration": 14400.25,)", 2},
        {Boost, R"("multiplier": 2.5, "duration": "NaN",)", 2},
        {Boost, R"("multiplier": 2.5, "duration": 1e999999,)", 2},
        // Finite, but far beyond what any boost gives.
        {Boost, R"("multiplier": 1e30, "duration": 14400.25,)", 1},
        {Boost, R"("multiplier": 2.5, "duration": 1e300,)", 1},
        {Lists, EndedNaN, 2},
    };
    const auto coins = [] { return Persistence::GetPlayer().softCurrency; };
    // The sample's amounts to their last digit. They are compared for equality, so even a tiny
    // payment from a broken boost would show.
    const Number current(123.45678901234567, 35);
    const Number totalEarned(812.3456789012345, 36);
    for (const auto& [sound, damaged, warningCount] : cases) {
        SCOPED_TRACE(damaged);
        warnings.clear();
        std::string save = SampleSaveText("LateGame");
        const std::size_t at = save.find(sound);
        ASSERT_NE(at, std::string::npos);
        save.replace(at, std::string_view(sound).size(), damaged);
        // Tells the two kinds of damage apart. In the last row the broken boost is an ended one,
        // so the active boost must survive with its 2.5, while in the others none is left and the
        // multiplier is 1.
        const bool isActiveDamaged = std::string_view(sound) == Boost;
        StartOver();
        Put(Persistence::TargetPath(), save);
        std::optional<std::pair<Number, Number>> atStart;
        GameSession::OnGameSessionInitialized.Add(this, [&] { atStart.emplace(coins().current, coins().totalEarned); });
        Boot();
        GameSession::OnGameSessionInitialized.RemoveAll(this);
        EXPECT_EQ(atStart, std::pair(current, totalEarned));
        const IncomeBoostManager& boosts = Session().IncomeBoostManager();
        EXPECT_EQ(boosts.ActiveIncomeBoosts().size(), isActiveDamaged ? 0u : 1u);
        EXPECT_TRUE(boosts.EndedIncomeBoosts().empty());
        EXPECT_EQ(boosts.TotalMultiplier(), isActiveDamaged ? 1 : 2.5f);
        EXPECT_EQ(WarningsAbout("is gone"), 1u);
        EXPECT_EQ(WarningsAbout("IncomeBoosts[0]"), warningCount);

        EnterHangar();
        // Earning has to go on after the boost is dropped. A NaN multiplier would have spread to
        // every amount it touched, which the check for a finite value would catch.
        const Number beforePlay = coins().current;
        Play(10);
        EXPECT_GT(coins().current, beforePlay);
        EXPECT_TRUE(std::isfinite(coins().current.DecimalValue()));
        EXPECT_EQ(Shown(*Session().PersistentUI()->SoftCurrencyUI()), coins().current.ToNiceString());
        warnings.clear();
        // The broken boost must be gone from the saved file too, not just from the running game,
        // or each start would warn of it again.
        Restart();
        EXPECT_EQ(WarningsAbout("cannot be"), 0u) << "the save was written back sound";
        EXPECT_EQ(WarningsAbout("no number"), 0u);
    }
}

} // namespace
