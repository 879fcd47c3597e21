/*
 * Links an object's activation to the screen stack. Activation pushes the screen, while closing
 * only asks the stack, which calls OnClosed() when it lets the screen go; that hides the object
 * and raises OnClose.
 */
#include "ui/stack/CloseableUI.h"

#include "app/ApplicationSession.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/stack/CloseableUIManager.h"

ENGINE_REGISTER(CloseableUI);

void CloseableUI::Describe(Engine::Fields& fields) {
    fields.Action("Close", this, &CloseableUI::Close);
}

void CloseableUI::OnActivate() {
    if (const auto stack = CloseableUIManager::Current()) {
        stack->Open(this);
    }
    PlayOpenSound();
    OnOpen.Raise();
}

void CloseableUI::Close() {
    // A screen that is not showing closes without a sound, but the stack is still asked.
    if (IsActiveAndEnabled()) {
        PlayCloseSound();
    }
    SilentClose();
}

void CloseableUI::SilentClose() {
    if (const auto stack = CloseableUIManager::Current()) {
        stack->Close(this);
    }
}

void CloseableUI::OnClosed() {
    SetActive(false);
    RaiseOnClose();
}

// Listeners also hear of a screen that is destroyed without being closed, except while the
// application quits.
void CloseableUI::OnRemove() {
    if (!ApplicationSession::IsQuitting()) {
        RaiseOnClose();
    }
}

void CloseableUI::PlayOpenSound() {
    PlaySound(&SoundEffectsManager::ShowPopup);
}

void CloseableUI::PlayCloseSound() {
    PlaySound(&SoundEffectsManager::ClosePopup);
}
