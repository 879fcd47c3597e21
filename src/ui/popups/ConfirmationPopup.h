#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// A question with a cancel and a confirm button. The back key closes it without either answer.
class ConfirmationPopup : public CloseableUI {
public:
    Engine::Event<> OnCancel;
    Engine::Event<> OnConfirm;

    /// Replaces all listeners of both events by the two actions, which may be empty.
    void Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> onCancel,
               std::function<void()> onConfirm, const std::string& cancelText, const std::string& confirmText);
    void Confirm();
    void Cancel();

    Engine::Ref<Engine::Label> Title() const { return title; }
    Engine::Ref<Engine::Label> Body() const { return body; }
    bool DestroyOnClose() const { return destroyOnClose; }
    void SetDestroyOnClose(bool destroy) { destroyOnClose = destroy; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnClosed() override;

    /// The part of Setup() for subclasses whose texts come from their template.
    void SetActions(std::function<void()> onCancel, std::function<void()> onConfirm);

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> body;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> closeButton;

private:
    bool destroyOnClose = true;
};
