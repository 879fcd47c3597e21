#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine
class BaseWorkArea;
class ObservableToggleGroup;

/// Lets the player choose how many levels one press buys. The choice is kept from one opening of the panel to the next.
class IUpgradeAmountSelector : public Engine::Component {
public:
    /// Stands for as many levels as the coins in hand would buy.
    static constexpr int MAX_AMOUNT = -1;

    Engine::Event<int> OnUpgradeAmountChanged;

    virtual void Setup(BaseWorkArea& area);
    virtual int CurrentUpgradeAmount() const = 0;
    virtual void SetInteractable(bool active) = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Called whenever the maximum may have changed, while there is an area.
    virtual void UpdateCaption() = 0;
    std::string MaximumCaption() const;
    void AnnounceAmount();

private:
    void EvaluateMaxAmount();

    Engine::Ref<BaseWorkArea> workArea;
};

/// One button that steps through 1, 10, 50 and the maximum.
class UpgradeAmountSelector final : public IUpgradeAmountSelector {
public:
    int CurrentUpgradeAmount() const override;
    void SetInteractable(bool active) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void UpdateCaption() override;
    void NextUpgradeAmount();

    Engine::Ref<Engine::Button> selectorButton;
    Engine::Ref<Engine::Label> buttonText;
    std::size_t currentIndex = 0;
};

/// One toggle to each amount. It stays hidden until enough rockets have flown.
class UpgradeAmountSelectorMultiple final : public IUpgradeAmountSelector {
public:
    static constexpr int RocketsToUnlock = 2;

    void Setup(BaseWorkArea& area) override;
    int CurrentUpgradeAmount() const override;
    void SetInteractable(bool active) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void UpdateCaption() override;

    Engine::Ref<ObservableToggleGroup> upgradeToggle;
    Engine::Ref<Engine::Label> maxButtonText;
};
