/*
 * Sends a click to the installed action if there is one, and otherwise to Close() of the screen
 * above; with neither, nothing happens.
 */
#include "ui/stack/CloseButton.h"

#include "engine/ui/Button.h"
#include "ui/stack/CloseableUI.h"

ENGINE_REGISTER(CloseButton);

Engine::Ref<Engine::Button> CloseButton::Button() const {
    return Get<Engine::Button>();
}

void CloseButton::OnCreate() {
    Button()->OnClick.Add(this, &CloseButton::HandleClick);
}

// Outside a screen the action is kept, since the button would have nothing to do without it.
void CloseButton::ResetOverrides() {
    if (GetInParents<CloseableUI>()) {
        closeFunction = nullptr;
    }
}

void CloseButton::HandleClick() {
    if (!IsEnabled()) {
        return;
    }
    // A copy, because the action may install another.
    if (const auto action = closeFunction) {
        action();
    } else if (const auto screen = GetInParents<CloseableUI>()) {
        screen->Close();
    }
}
