/*
 * Offers to leave the game, with two buttons that merely close the dialog and one that saves
 * first. Open() decides whether the dialog may appear at all.
 */
#include "ui/popups/QuitGameUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "missions/MissionManager.h"
#include "persistence/Persistence.h"

ENGINE_REGISTER(QuitGameUI);

void QuitGameUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("closeButton", closeButton);
    fields("cancelButton", cancelButton);
    fields("quitButton", quitButton);
}

void QuitGameUI::OnCreate() {
    closeButton->OnClick.Add(this, &QuitGameUI::Close);
    cancelButton->OnClick.Add(this, &QuitGameUI::Close);
    quitButton->OnClick.Add(this, &QuitGameUI::OnClickQuit);
}

void QuitGameUI::Open() {
    // Without a current session the test stops at the null check, before Mission() is called on
    // it.
    if (const auto hangar = SpaceCenterSession::Current(); hangar && !hangar->Mission()->Minigame()) {
        SetActive(true);
    }
}

void QuitGameUI::OnClickQuit() {
    // Saving and flushing come before the move to the background, since the system may end a
    // background app without further notice. Closing first means the dialog is not waiting when
    // the player returns.
    GameSession::Current()->Save(false);
    Persistence::Flush(false);
    Close();
    Engine::Application::MoveToBackground();
}
