#pragma once

#include "engine/ui/Button.h"

/// The game's button: while it cannot be pressed, the canvas groups on and below it are faded.
class ButtonBehaviourUI : public Engine::Button {
public:
    void SetInteractable(bool interactable) override;
};
