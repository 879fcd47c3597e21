/*
 * Asks a question and runs one of two actions according to the button pressed. Setup() fills in
 * the texts and installs the actions as event listeners; a button then raises its event and closes
 * the popup. Closing ends in OnClosed(), which destroys the object unless destroyOnClose was
 * turned off, as a popup that is used repeatedly needs.
 */
#include "ui/popups/ConfirmationPopup.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(ConfirmationPopup);

void ConfirmationPopup::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("title", title);
    fields("body", body);
    fields("cancelButton", cancelButton);
    fields("confirmButton", confirmButton);
    fields.Optional("closeButton", closeButton);
    fields.Optional("destroyOnClose", destroyOnClose);
}

void ConfirmationPopup::OnCreate() {
    cancelButton->OnClick.Add(this, &ConfirmationPopup::Cancel);
    confirmButton->OnClick.Add(this, &ConfirmationPopup::Confirm);
    // The close button is optional and counts as a cancel, so it runs the cancel action too.
    if (closeButton) {
        closeButton->OnClick.Add(this, &ConfirmationPopup::Cancel);
    }
}

void ConfirmationPopup::Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> onCancel,
                              std::function<void()> onConfirm, const std::string& cancelText,
                              const std::string& confirmText) {
    title->SetText(titleText);
    body->SetText(bodyText);
    SetActions(std::move(onCancel), std::move(onConfirm));
    // Each button needs a label among its children to take the text.
    cancelButton->GetInChildren<Engine::Label>()->SetText(cancelText);
    confirmButton->GetInChildren<Engine::Label>()->SetText(confirmText);
}

void ConfirmationPopup::SetActions(std::function<void()> onCancel, std::function<void()> onConfirm) {
    // Without clearing, a popup that is set up again would also run the actions of earlier
    // questions.
    OnCancel.Clear();
    OnConfirm.Clear();
    // An empty std::function throws when called, so it is not added.
    if (onCancel) {
        OnCancel.Add(this, std::move(onCancel));
    }
    if (onConfirm) {
        OnConfirm.Add(this, std::move(onConfirm));
    }
}

void ConfirmationPopup::Confirm() {
    // The action runs before closing, because closing may destroy this popup and the listeners it
    // holds.
    OnConfirm.Raise();
    Close();
}

void ConfirmationPopup::Cancel() {
    OnCancel.Raise();
    Close();
}

void ConfirmationPopup::OnClosed() {
    CloseableUI::OnClosed();
    if (destroyOnClose) {
        Object().Destroy();
    }
}
