#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "production/wallets/CurrencyManager.h"
#include "ui/widgets/SelfContainedUI.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
class ScaleTween;
class UIFakeParticles;

/// The HUD's counter of one wallet. An earning with feedback does not show at once: icons fly to the counter, and each
/// one that arrives adds its share. What else happens to the wallet meanwhile is folded into that flight, so that the
/// last icon lands on the true amount.
template <class T>
class CurrencyUI : public SelfContainedUI {
public:
    void Setup() override;
    Engine::Ref<Engine::Image> CurrencyIcon() const { return currencyIcon; }

    /// Ends a flight and shows the wallet's amount.
    void ResetCurrencyValues();
    void SetCurrencyValue(T value);

protected:
    void Describe(Engine::Fields& fields) override;
    void OnDeactivate() override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual BaseCurrencyManager<T>& Wallet() const = 0;
    virtual Engine::Ref<UIFakeParticles> Particles() const = 0;
    virtual void FollowSpending() = 0;

    void SpendInstant(T delta);
    /// Also pulses, and shows the wallet's amount even in the middle of a flight.
    void SpendDelayed(T delta);

private:
    void EarnDelayed(T delta, CurrencyEarnSource source, SourcePosition position);
    void Change(T delta);
    void OnParticleCollided();
    Engine::Routine AnimateCurrencyChange(T newValue);

    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Label> currencyText;
    Engine::Ref<ScaleTween> scaleTween;

    Engine::Ref<BaseCurrencyManager<T>> followedWallet;
    Engine::Ref<UIFakeParticles> followedParticles;
    T initialValue{};
    T earnedValue{};
    int liveParticles = 0;
    int particlesHit = 0;
    UniqueCoroutine currencyChangeRoutine{*this};
};

extern template class CurrencyUI<int>;
extern template class CurrencyUI<Number>;
