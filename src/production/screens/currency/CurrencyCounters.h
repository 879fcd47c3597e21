#pragma once

#include "production/screens/currency/CurrencyUI.h"
#include "ui/feedback/BaseFloatingNotification.h"

/// The coin counter. Coins are spent all the time, so it does not pulse for that.
class SoftCurrencyUI final : public CurrencyUI<Number> {
private:
    void OnCreate() override;
    NumberCurrencyManager& Wallet() const override;
    Engine::Ref<UIFakeParticles> Particles() const override;
    void FollowSpending() override;
};

/// A counter of whole units, with one flying icon to each. It ignores silent spending.
class BaseIntCurrencyUI : public CurrencyUI<int> {
private:
    void FollowSpending() override;
};

/// The star credit counter. Its button leads to the store, whenever going there is allowed.
class HardCurrencyUI final : public BaseIntCurrencyUI {
private:
    void OnCreate() override;
    IntCurrencyManager& Wallet() const override;
    Engine::Ref<UIFakeParticles> Particles() const override;
    void OpenStore();
};

class AdCurrencyUI final : public BaseIntCurrencyUI {
public:
    /// The counter stays away until the tutorial has introduced tickets.
    static bool ShouldBeSetActive();

private:
    IntCurrencyManager& Wallet() const override;
    Engine::Ref<UIFakeParticles> Particles() const override;
};

class SkillCurrencyUI final : public BaseIntCurrencyUI {
private:
    IntCurrencyManager& Wallet() const override;
    Engine::Ref<UIFakeParticles> Particles() const override;
};

/// The "+5" beside the ticket counter.
class AdCurrencyNotification final : public BaseFloatingNotification {
private:
    void AddListeners() override;
    bool ShouldShowNotification() const override { return Object().Parent()->IsActiveInHierarchy(); }
};
