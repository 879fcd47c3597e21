#pragma once

#include "production/wallets/Currency.h"
#include "ui/popups/ConfirmationPopup.h"

class CurrencyButton;

/// A confirmation that names what is bought and shows its price. It belongs to a screen, and is used again and again.
class DetailedConfirmationPopup : public ConfirmationPopup {
public:
    /// Fills in the texts and calls SetupCurrency().
    virtual void Setup(const std::string& elementName, std::function<void()> onConfirm,
                       const Currency& confirmCost) = 0;

protected:
    static constexpr std::string_view YELLOW_TEXT = "<color=#FFF000>{0}</color>";

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void SetupCurrency(const Currency& cost);

    Engine::Ref<Engine::Label> elementNameText;
    Engine::Ref<CurrencyButton> currencyButton;
};

/// Opens a DetailedConfirmationPopup. When the price cannot be paid, confirming leads to the not-enough overlay
/// instead.
class DetailedConfirmationPopupUI final : public Engine::Component {
public:
    void Setup(const std::string& elementName, std::function<void()> onConfirm, const Currency& confirmCost);

private:
    void Describe(Engine::Fields& fields) override;
    void ShowNoMoney();

    Engine::Ref<DetailedConfirmationPopup> confirmationPopup;
    std::optional<Currency> currentCost;
};
