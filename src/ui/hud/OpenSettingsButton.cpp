/*
 * Turns a tap on the button of its own object into showing the settings screen, which it reaches
 * through the current session's HUD.
 */
#include "ui/hud/OpenSettingsButton.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "ui/hud/PersistentUI.h"
#include "ui/settings/SettingsUI.h"

ENGINE_REGISTER(OpenSettingsButton);

void OpenSettingsButton::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &OpenSettingsButton::ShowSettings);
}

bool OpenSettingsButton::Interactable() const {
    return Get<Engine::Button>()->Interactable();
}

void OpenSettingsButton::SetInteractable(bool interactable) {
    Get<Engine::Button>()->SetInteractable(interactable);
}

// Can also be called without a tap; it does not look at Interactable, and it needs a current
// session.
void OpenSettingsButton::ShowSettings() {
    GameSession::Current()->PersistentUI()->SettingsUI()->SetActive(true);
}
