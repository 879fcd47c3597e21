#pragma once

#include "engine/scene/Component.h"
#include "production/wallets/Currency.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

/// A button that shows a whole-number price, in the colours and with the icon of its currency.
class CurrencyButton final : public Engine::Component {
public:
    void Setup(const Currency& cost);
    void UpdatePriceText(const Currency& cost);
    Engine::Ref<Engine::Button> Button() const { return button; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> currencyIcon;
};
