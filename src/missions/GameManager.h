#pragma once

#include "engine/scene/Component.h"

/// The level loop of the hangar on screen. It starts a mission when the hangar is entered, and after each ended
/// mission counts the launch, raises the level and starts the next. A launch cut short by a restart is finished first.
class GameManager final : public Engine::Component {
private:
    void OnCreate() override;

    void NextMission();
    void StartMission();
    void FirstMission();
};
