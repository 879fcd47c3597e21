#pragma once

#include "production/wallets/Currency.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine
class CurrencyButton;

/// Asks whether to pay a price, which it keeps up to date while it is open. Closing it any other way cancels.
class BuyState final : public CloseableUI {
public:
    void Setup(std::string_view title, std::string_view body, std::function<Currency()> cost,
               std::function<void()> onConfirm, std::function<void()> onCancel);
    Engine::Ref<Engine::Button> ConfirmationButton() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tick() override;
    void OnClosed() override;
    void Confirm();

    Engine::Ref<Engine::Label> confirmationTitle;
    Engine::Ref<Engine::Label> confirmationBody;
    Engine::Ref<CurrencyButton> currencyButton;
    Engine::Ref<Engine::Button> cancelButton;

    std::function<Currency()> costFn;
    std::function<void()> confirmationCallback;
    std::function<void()> cancelCallback;
};

/// The one way to ask before spending star credits, tickets or skill chips. A player who cannot pay sees that
/// currency's not-enough popup instead. It never spends: the caller's confirmation action does, and may be refused.
class CurrencyConfirmationUI final : public Engine::Component {
public:
    void ShowConfirmation(std::string_view title, std::string_view body, std::function<Currency()> costFn,
                          std::function<void()> confirmationCallback, std::function<void()> cancelCallback = nullptr,
                          std::function<void()> noMoneyCallback = nullptr);
    void Close() { buyState->Close(); }

    Engine::Ref<::BuyState> BuyState() const { return buyState; }
    Engine::Ref<Engine::Button> ConfirmationButton() const { return buyState->ConfirmationButton(); }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<::BuyState> buyState;
};
