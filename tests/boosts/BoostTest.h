#pragma once

#include "boosts/IncomeBoostManager.h"
#include "persistence/GameSaveFile.h"
#include "support/GameTest.h"

/// The game in a small hangar, whose ground and roof are both in view, played by touch.
class BoostTest : public GameTest {
protected:
    ~BoostTest() override;

    static std::shared_ptr<GameSaveFile> SmallHangar();
    static void Start(const std::shared_ptr<GameSaveFile>& save = SmallHangar());
    static IncomeBoostManager& Boosts() { return IncomeBoostManager::Current(); }

    /// A target is the end of an object's path, or the whole text of a label.
    static bool IsShown(std::string_view target);
    /// Plays until a touch would reach the target, and taps it. Throws if that never happens.
    static void Tap(std::string_view target);
    static void TapAt(Engine::Vec2 point);
    /// Plays from the press that asks for a video until it has closed.
    static void WatchVideo();
    /// Pauses the application for so long.
    static void Away(double seconds);
};
