#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// Makes the button on its object close the screen that it stands in. While disabled it does nothing.
class CloseButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> Button() const;

    /// Runs the action in place of the close, for screens that have a step of their own to take first.
    void OverrideClose(std::function<void()> action) { closeFunction = std::move(action); }
    void ResetOverrides();

private:
    void OnCreate() override;
    void HandleClick();

    std::function<void()> closeFunction;
};
