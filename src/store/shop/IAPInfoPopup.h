#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine
class Currency;

/// Describes an entry that is sold for a currency of the game, above a button with its price.
class IAPInfoPopup : public CloseableUI {
public:
    void Setup(const std::string& itemId, const Currency& price, std::function<void()> onConfirm);
    void Confirm();
    /// In screen pixels.
    Engine::Vec2 ConfirmationButtonPosition() const;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    virtual void ShowItem(const std::string& itemId) = 0;
    /// Colours the light behind the item.
    void SetBackdrop(Engine::Color backgroundColor, Engine::Color raysColor);

private:
    void SetCost(const Currency& price);

    Engine::Ref<Engine::Label> cost;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Button> confirmationButton;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> rays;

    std::function<void()> confirmationCallback;
};
