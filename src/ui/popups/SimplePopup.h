#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Label;
}

/// A message with one button. Its action runs however it is closed.
class SimplePopup final : public CloseableUI {
public:
    void Setup(const std::string& titleText, const std::string& bodyText, std::function<void()> closeAction);

private:
    void Describe(Engine::Fields& fields) override;
    void OnClosed() override;

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> body;
    std::function<void()> onClose;
};
