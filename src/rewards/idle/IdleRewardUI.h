#pragma once

#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

class AdButtonUI;

/// The popup that offers what was earned while away: as it is, multiplied for a video, or multiplied more for star
/// credits. Only a choice closes it. The shop hides it, and it comes back with what it offered once the shop closes.
class IdleRewardUI final : public CloseableUI {
public:
    /// Does nothing while the popup holds a reward.
    void Open(const Number& idleGain, float newAdMultiplier, float newCurrencyMultiplier, double newIdleTime);
    /// Shows an offer that has grown while the popup held it, so that each button pays what it says.
    void UpdateOffer(const Number& idleGain, float newAdMultiplier, float newCurrencyMultiplier, double newIdleTime);
    void Close() override;

    /// Whether it is open, waiting for a video before it opens, or hidden by the shop.
    bool HoldsReward() const { return IsOpen() || openRoutine.IsRunning() || isHiddenByShop; }

private:
    static constexpr float WAIT_AD_SECONDS = 5;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void ShowAmounts(const Number& idleGain);
    Engine::Routine ShowWhenAdIsReady();
    /// No earlier screen can close until this one has, so none may lie over it.
    void ComeToFront();
    void Hide();
    void ShowAfterShop();

    void ApplyNoBoost();
    void ApplyAdBoost();
    void ApplyCurrencyBoost();
    void ConfirmCurrencyBoost();

    Engine::Ref<Engine::Label> gainText;
    Engine::Ref<Engine::Label> offlineTimeText;
    Engine::Ref<Engine::Button> noBoostButton;
    Engine::Ref<Engine::Button> adBoostButton;
    Engine::Ref<AdButtonUI> adButton;
    /// A variant may do without any of these.
    Engine::Ref<Engine::Label> multiplierText;
    Engine::Ref<Engine::Label> boostedGainText;
    Engine::Ref<Engine::Button> currencyBoostButton;
    Engine::Ref<Engine::Label> currencyPriceText;
    Engine::Ref<Engine::Label> currencyMultiplierText;
    Engine::Ref<Engine::Label> currencyGainText;

    float adMultiplier = 1;
    float currencyMultiplier = 1;
    double idleTime = 0;
    bool isHiddenByShop = false;
    UniqueCoroutine openRoutine;
};
