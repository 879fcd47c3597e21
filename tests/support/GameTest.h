#pragma once

#include "app/GameSession.h"
#include "support/EngineTest.h"

/// The whole game on a temporary data folder. A test boots it from nothing or from a save:
///
///     Boot(SampleSave("AfterTutorial"));
///     EnterHangar();
///     Session().Player().HardCurrencyWallet().Earn(100, CurrencyEarnSource::Other);
///
/// To start from a variation, change the sample's records before booting.
class GameTest : public EngineTest {
public:
    /// The outside services are there from the start, so that a test can prepare them before it boots.
    GameTest();
    ~GameTest() override;

    /// A document from tests/saves. "AfterTutorial" has four launches, Earth, the Moon and some money; "LateGame" has
    /// everything. Their hangars were last played at the moment when a test's clock starts.
    static std::shared_ptr<GameSaveFile> SampleSave(std::string_view name);
    static std::string SampleSaveText(std::string_view name);

    /// Starts from whatever the data folder holds, skipping the logos' wait, and plays until the first screen is up.
    static void Boot();
    static void Boot(const std::shared_ptr<GameSaveFile>& save);
    /// Quits properly and boots again, so many seconds later.
    static void Restart(double secondsAway = 0);
    /// Leaves the universe map, if it is open, for the current hangar.
    static void EnterHangar();

    static GameSession& Session() { return *GameSession::Current(); }
    /// What the save file holds now, or null.
    static std::shared_ptr<GameSaveFile> SavedGame();
};
