#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// The launch button. Pressing it clears the screen for the show and completes the launch objective.
class LaunchRocketUI final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> RocketLaunchButton() const;
    /// Where the button stands on the screen while it shows, at its full size: it grows in and then beckons, and a
    /// camera that keeps out from under it should not follow it.
    std::optional<Engine::Rect> Area() const;
    /// What it covers as it is drawn now, which its beckoning takes a little beyond its area.
    std::optional<Engine::Rect> Reach() const;

private:
    void OnCreate() override;
    void OnClick();
};
