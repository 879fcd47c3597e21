#include "ui/popups/SimplePopup.h"

#include "engine/text/Label.h"

ENGINE_REGISTER(SimplePopup);

void SimplePopup::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("title", title);
    fields("body", body);
}

void SimplePopup::Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> closeAction) {
    title->SetText(titleText);
    body->SetText(bodyText);
    onClose = std::move(closeAction);
}

void SimplePopup::OnClosed() {
    // The popup is off the stack by now, so an action that fails must not leave it on the screen.
    if (onClose) {
        Engine::Guard("SimplePopup", onClose);
    }
    CloseableUI::OnClosed();
    Object().Destroy();
}
