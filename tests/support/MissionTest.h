#pragma once

#include "foundation/Number.h"
#include "gamedata/ids/CurrencyEarnSource.h"
#include "missions/MissionManager.h"
#include "support/GameTest.h"

class GameInfo;

/// The whole game, with the moves that take the hangar on screen through a mission.
class MissionTest : public GameTest {
public:
    /// A save after the tutorial whose Earth is at level 6 and has no deliverers, so that only the test earns coins.
    static std::shared_ptr<GameSaveFile> QuietSave();
    /// Ends the game without another write, and starts it again.
    static void Crash();

    static MissionManager& Mission();
    static GameInfo& Hangar();
    static RocketBuildObjective& Build();
    static void Earn(Number coins, CurrencyEarnSource source = CurrencyEarnSource::Engineer);

    static void BuyPayload();
    static void FinishRocket();
    /// Finishes the rocket and presses the launch button.
    static void Launch();
    /// Plays until the results screen is up, leaving the targets alone.
    static void AwaitResults();
    /// Taps through the results and the chest.
    static void CollectResults();
};
