/*
 * Passes a tap on the child button to the current CloseableUIManager, which is asked to close
 * without being told which centre, and then plays the closing sound.
 */
#include "ui/hud/ReturnTab.h"

#include "engine/ui/Button.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/widgets/ControlTint.h"

ENGINE_REGISTER(ReturnTab);

Engine::Button& ReturnTab::Button() const {
    // Looked up afresh on each use, inactive children included, so a hidden button can still be
    // hooked up.
    return *GetInChildren<Engine::Button>(Engine::Search::IncludeInactive);
}

void ReturnTab::OnCreate() {
    Button().OnClick.Add(this, &ReturnTab::Close);
}

bool ReturnTab::Interactable() const {
    return Button().Interactable();
}

void ReturnTab::SetInteractable(bool interactable) {
    ControlTint::SetInteractable(Button(), interactable);
}

void ReturnTab::Close() {
    CloseableUIManager::Current()->Close();
    PlaySound(&SoundEffectsManager::ClosePopup);
}
