#pragma once

#include "gamedata/ids/CurrencyType.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
}

/// Tells the player that there is not enough of one currency. Activating it opens it.
class NoMoneyState : public CloseableUI {
public:
    virtual ::CurrencyType CurrencyType() const = 0;
    /// One of the two runs, once: the first if the button is tapped, the second if the popup is closed otherwise.
    void Setup(std::function<void()> onConfirm, std::function<void()> onCancel = nullptr);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnClosed() override;

    virtual std::string_view ConfirmationTerm() const { return "Main/generic_ok"; }
    virtual void Confirm();

private:
    Engine::Ref<Engine::Button> confirmationButton;
    std::function<void()> onConfirmCallback;
    std::function<void()> onCancelCallback;
};

/// Once the tutorial has opened the store, its button leads there.
class NoHardCurrencyState final : public NoMoneyState {
public:
    ::CurrencyType CurrencyType() const override { return ::CurrencyType::Hard; }

private:
    std::string_view ConfirmationTerm() const override;
    void Confirm() override;
};

class NoAdCurrencyState final : public NoMoneyState {
public:
    ::CurrencyType CurrencyType() const override { return ::CurrencyType::Ad; }
};

class NoSkillCurrencyState final : public NoMoneyState {
public:
    ::CurrencyType CurrencyType() const override { return ::CurrencyType::Skill; }
};
