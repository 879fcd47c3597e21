#pragma once

#include "production/wallets/Currency.h"
#include "store/ads/AdSource.h"
#include "ui/localization/LocalizedText.h"
#include "ui/stack/CloseableUI.h"

class AdButtonUI;
class CurrencyButton;
enum class HardCurrencySpentSource;

/// The popup that a tapped visitor opens. Its reward is free or costs a video, and the remote settings may offer it for
/// a price as well. Closing it unclaimed counts as a dismissal for the random rewards.
class VisitOfferPopupUI : public CloseableUI {
public:
    /// Raised before the popup closes.
    Engine::Event<> OnRewardClaimed;

protected:
    VisitOfferPopupUI(AdSource videoSource, HardCurrencySpentSource purchaseSource)
        : adSource(videoSource), spentSource(purchaseSource) {}

    /// Sets the buttons up and opens the popup. A free reward shows no price.
    void ShowOffer(bool isFree, const SerializableCurrency* customPrice);

    /// Grants and announces the reward.
    virtual void ApplyReward() = 0;
    /// The texts of the question that is asked before the price is paid.
    virtual std::string ConfirmationTitle() const = 0;
    virtual std::string ConfirmationBody() const = 0;
    virtual void OnConfirmationOpened() {}
    virtual void OnConfirmationCancelled() {}

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnClosed() override;

private:
    void SetupClaimButton();
    void DelayEnableClose(float seconds);
    void OnClickHandler();
    void OnCurrencyClick();
    void Buy();
    void GrantReward();

    Engine::Ref<AdButtonUI> adButton;
    Engine::Ref<CurrencyButton> currencyButton;
    LocalizedText activateString{"Main/generic_watch"};
    LocalizedText freeRewardString{"Main/bonus_reward_free_button"};

    AdSource adSource;
    HardCurrencySpentSource spentSource;
    Currency price;
    bool isFreeReward = false;
    bool rewarded = false;
};
