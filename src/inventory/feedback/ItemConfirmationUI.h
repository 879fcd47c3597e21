#pragma once

#include "ui/stack/CloseableUI.h"

#include <functional>
#include <string_view>

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// Asks whether to use an item. Closing it without confirming does nothing.
class ItemConfirmationUI final : public CloseableUI {
public:
    void ShowConfirmation(std::string_view itemId, std::function<void()> onConfirm);
    void Confirm();

    Engine::Ref<Engine::Button> ConfirmButton() const { return confirmButton; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::SceneObject> itemIconContainer;
    Engine::Ref<Engine::Label> itemName;

    std::function<void()> confirmationCallback;
};
