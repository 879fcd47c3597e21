#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
}

/// What the back key opens when there is nothing left to close. Quitting saves and sends the game to the background.
class QuitGameUI final : public CloseableUI {
public:
    /// Does nothing outside a hangar or during the launch minigame.
    void Open();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnClickQuit();

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> quitButton;
};
