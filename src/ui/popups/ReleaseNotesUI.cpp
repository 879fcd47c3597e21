/*
 * Ties the header and the back key to this popup's active state, so both return however its object
 * is deactivated.
 */
#include "ui/popups/ReleaseNotesUI.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"

ENGINE_REGISTER(ReleaseNotesUI);

namespace {

void SetHudAvailable(bool available) {
    // A stack is only found through a session and its HUD, so neither can be null below.
    if (const auto stack = CloseableUIManager::Current()) {
        stack->SetHandleBackButton(available);
        GameSession::Current()->PersistentUI()->Header()->SetActive(available);
    }
}

} // namespace

void ReleaseNotesUI::Describe(Engine::Fields& fields) {
    fields("confirmButton", confirmButton);
}

void ReleaseNotesUI::OnCreate() {
    confirmButton->OnClick.Add(this, &ReleaseNotesUI::Close);
}

void ReleaseNotesUI::OnActivate() {
    SetHudAvailable(false);
}

void ReleaseNotesUI::OnDeactivate() {
    SetHudAvailable(true);
}
