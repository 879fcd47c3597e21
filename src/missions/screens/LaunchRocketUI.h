#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// The launch button. Pressing it clears the screen for the show and completes the launch objective.
class LaunchRocketUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> RocketLaunchButton() const;

private:
    void OnCreate() override;
    void OnClick();
};
