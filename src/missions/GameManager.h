#pragma once

#include "engine/scene/Component.h"

class GameInfo;

/// The level loop of the hangar on screen. It starts a mission when the hangar is entered, and after each ended
/// mission counts the launch, raises the level and starts the next. A launch cut short by a restart is finished first.
class GameManager final : public Engine::Component {
public:
    /// Ends the mission of a hangar that was left in flight, once its results have been collected in this one: the
    /// launch is counted now, so that the next takes the next number, and that hangar starts its next build when it
    /// is entered again. Does nothing for a hangar whose mission is not waiting to end.
    void EndMissionLeftBehind(GameInfo& launched);

private:
    void OnCreate() override;

    void NextMission();
    void StartMission();
    void FirstMission();
};
