/*
 * Keeps a counter in step with its wallet while earnings arrive as flying icons. An earning adds
 * to earnedValue and launches icons; a hit shows initialValue plus the share that has arrived, and
 * the last hit resets everything to the wallet's amount. Other changes go through Change, which
 * joins a running flight or writes the wallet's amount at once.
 */
#include "production/screens/currency/CurrencyUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/tweens/ScaleTween.h"
#include "ui/feedback/UIFakeParticles.h"

namespace {

std::string GetFormattedCurrency(int value) {
    return NumberFormatter::ToSpacedThousandString(value);
}

std::string GetFormattedCurrency(const Number& value) {
    return value.ToNiceString();
}

int GetParticleAmount(int amount) {
    return amount;
}

int GetParticleAmount(const Number&) {
    return UIFakeParticles::FixedAmount;
}

int SumCurrency(int left, int right) {
    // Added as doubles, since the sum of two large ints could overflow before ToInt sees it.
    return Engine::ToInt(static_cast<double>(left) + right);
}

Number SumCurrency(const Number& left, const Number& right) {
    return left + right;
}

int MultiplyCurrency(int amount, float factor) {
    return Engine::CeilToInt(static_cast<float>(amount) * factor);
}

Number MultiplyCurrency(const Number& amount, float factor) {
    return amount * factor;
}

} // namespace

template <class T>
void CurrencyUI<T>::Describe(Engine::Fields& fields) {
    fields("currencyIcon", currencyIcon);
    fields("currencyText", currencyText);
    fields("scaleTween", scaleTween);
}

template <class T>
void CurrencyUI<T>::Setup() {
    SelfContainedUI::Setup();
    ResetCurrencyValues();
}

template <class T>
void CurrencyUI<T>::OnDeactivate() {
    currencyChangeRoutine.Stop();
    ResetCurrencyValues();
    SelfContainedUI::OnDeactivate();
}

template <class T>
void CurrencyUI<T>::AddListeners() {
    // Clears earlier subscriptions, so that calling this again does not count an earning twice.
    RemoveListeners();
    followedWallet = Wallet();
    followedWallet->OnEarn.Add(this, &CurrencyUI::EarnDelayed);
    followedWallet->OnEarnSilent.Add(this, [this](T delta, CurrencyEarnSource, SourcePosition) { Change(delta); });
    FollowSpending();
    followedParticles = Particles();
    followedParticles->OnParticleReachedDestination.Add(this, &CurrencyUI::OnParticleCollided);
    followedParticles->OnParticleStop.Add(this, &CurrencyUI::ResetCurrencyValues);
}

template <class T>
void CurrencyUI<T>::RemoveListeners() {
    // Uses the remembered wallet, not Wallet(), so the listeners come off the object they were
    // added to.
    if (const auto wallet = std::exchange(followedWallet, nullptr)) {
        wallet->OnEarn.RemoveAll(this);
        wallet->OnEarnSilent.RemoveAll(this);
        wallet->OnSpend.RemoveAll(this);
        wallet->OnSpendSilent.RemoveAll(this);
    }
    if (const auto particles = std::exchange(followedParticles, nullptr)) {
        particles->OnParticleReachedDestination.RemoveAll(this);
        particles->OnParticleStop.RemoveAll(this);
    }
}

template <class T>
void CurrencyUI<T>::ResetCurrencyValues() {
    earnedValue = {};
    liveParticles = 0;
    particlesHit = 0;
    if (followedWallet) {
        SetCurrencyValue(followedWallet->Current());
    }
}

template <class T>
void CurrencyUI<T>::SetCurrencyValue(T value) {
    currencyText->SetText(GetFormattedCurrency(value));
    // The base for the next flight is the wallet's amount, whatever value was passed in for the
    // text.
    initialValue = Wallet().Current();
}

template <class T>
void CurrencyUI<T>::EarnDelayed(T delta, CurrencyEarnSource, SourcePosition position) {
    // Icons that are switched off never arrive, and the counter would wait for them for good.
    if (!followedParticles->IsActiveAndEnabled() || GetParticleAmount(delta) <= 0) {
        Change(delta);
        return;
    }
    // Overlapping earnings share one flight: amounts and icon counts add up, and the hits so far
    // still count.
    earnedValue = SumCurrency(earnedValue, delta);
    liveParticles += followedParticles->CreateAndPlay(GetParticleAmount(delta), position);
}

template <class T>
void CurrencyUI<T>::Change(T delta) {
    if (liveParticles > 0) {
        // Spending 3 during a flight of 5 from 100 leaves earnedValue at 2, so the icons head for
        // 102.
        earnedValue = SumCurrency(earnedValue, delta);
    } else {
        SetCurrencyValue(Wallet().Current());
    }
}

template <class T>
void CurrencyUI<T>::SpendInstant(T delta) {
    Change(-delta);
}

template <class T>
void CurrencyUI<T>::SpendDelayed(T delta) {
    currencyChangeRoutine.Start(AnimateCurrencyChange(Wallet().Current()));
    // Still needed after the pulse has started: it lowers earnedValue in a flight, or renews
    // initialValue outside one.
    SpendInstant(delta);
}

template <class T>
void CurrencyUI<T>::OnParticleCollided() {
    ++particlesHit;
    // A stray hit after a reset counts as the last, so nothing is divided by zero.
    const bool isLast = particlesHit >= liveParticles;
    const float arrived = isLast ? 1 : static_cast<float>(particlesHit) / static_cast<float>(liveParticles);
    // From 100, with 10 earned and four icons, the first hit shows 100 + ceil(10 * 0.25) = 103.
    currencyChangeRoutine.Start(
        AnimateCurrencyChange(SumCurrency(initialValue, MultiplyCurrency(earnedValue, arrived))));
    if (isLast) {
        ResetCurrencyValues();
    }
}

template <class T>
Engine::Routine CurrencyUI<T>::AnimateCurrencyChange(T newValue) {
    // An earlier pulse may have been stopped halfway, leaving the label scaled.
    scaleTween->ResetScale();
    currencyText->SetText(GetFormattedCurrency(newValue));
    co_await scaleTween->NextScale();
    co_await scaleTween->PreviousScale();
}

// The member definitions live in this file, so another value type needs a line here and its own
// helper overloads above.
template class CurrencyUI<int>;
template class CurrencyUI<Number>;
