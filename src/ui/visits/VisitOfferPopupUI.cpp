/*
 * Leads a claim, whether free, by video or by price, into GrantReward, which applies the reward,
 * announces it and closes the popup. The ad button grants at once or after a video, depending on
 * isFreeReward, while the currency button asks for confirmation before Buy spends the price. The
 * flag rewarded, cleared by ShowOffer, tells OnClosed whether the offer was turned down.
 */
#include "ui/visits/VisitOfferPopupUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "foundation/routines/ComponentExtensions.h"
#include "production/screens/currency/CurrencyButton.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "rewards/random/RandomRewardManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ads/AdButtonUI.h"
#include "store/ads/AdManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseButton.h"
#include "ui/widgets/ButtonBehaviourUI.h"

namespace {

/// Long enough that a second tap meant for the visitor does not turn its offer down.
constexpr float CloseLockTime = 1;

} // namespace

void VisitOfferPopupUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("adButton", adButton);
    fields("currencyButton", currencyButton);
}

void VisitOfferPopupUI::OnCreate() {
    adButton->Button()->OnClick.Add(this, &VisitOfferPopupUI::OnClickHandler);
    currencyButton->Button()->OnClick.Add(this, &VisitOfferPopupUI::OnCurrencyClick);
}

void VisitOfferPopupUI::ShowOffer(bool isFree, const SerializableCurrency* customPrice) {
    isFreeReward = isFree;
    rewarded = false;
    SetActive(true);
    SetupClaimButton();

    // A null price means that the offer is not for sale, and a free reward hides the price even
    // when one is given.
    const bool isForSale = !isFree && customPrice;
    currencyButton->SetActive(isForSale);
    if (isForSale) {
        price = Currency(*customPrice);
        currencyButton->Setup(price);
    }
    DelayEnableClose(CloseLockTime);
}

void VisitOfferPopupUI::SetupClaimButton() {
    adButton->Setup(activateString);
    // Only an offer that costs a video lets the button update itself; a free one gets its look and
    // text by hand below.
    adButton->SetAutoUpdate(!isFreeReward);
    if (isFreeReward) {
        adButton->SetNeutralState(true);
        adButton->Text()->SetText(freeRewardString.Value());
    }
}

void VisitOfferPopupUI::DelayEnableClose(float seconds) {
    for (const auto& closeButton : GetAllInChildren<CloseButton>()) {
        const Engine::Ref<Engine::Button> button = closeButton->Button();
        button->SetInteractable(false);
        // The reference is captured by value, because the loop variable is gone by the time the
        // delayed call runs.
        ComponentExtensions::DelayCall(*this, seconds, [button] { button->SetInteractable(true); });
    }
}

void VisitOfferPopupUI::OnClickHandler() {
    if (isFreeReward) {
        GrantReward();
    } else {
        // The video ends later, when the popup may be gone, so the callback is tied to its
        // lifetime.
        AdManager::DisplayAd(adSource, Engine::WhileAlive(this, [this] { GrantReward(); }));
    }
}

void VisitOfferPopupUI::OnCurrencyClick() {
    OnConfirmationOpened();
    // The price is copied into its callback, which therefore needs no popup; the callbacks that
    // use this are bound to its lifetime instead.
    GameSession::Current()->PersistentUI()->CurrencyConfirmationUI()->ShowConfirmation(
        ConfirmationTitle(), ConfirmationBody(), [cost = price] { return cost; },
        Engine::WhileAlive(this, [this] { Buy(); }), Engine::WhileAlive(this, [this] { OnConfirmationCancelled(); }),
        Engine::WhileAlive(this, [this] { Close(); }));
}

void VisitOfferPopupUI::Buy() {
    // When the spending fails, nothing is granted or reported, and this method leaves the popup
    // open.
    if (price.Spend()) {
        GrantReward();
        AnalyticsManager::HardCurrencySpent(spentSource, price.IntValue());
    }
}

void VisitOfferPopupUI::GrantReward() {
    // Must be set before Close, or OnClosed would report a claimed offer as a dismissal.
    rewarded = true;
    ApplyReward();
    OnRewardClaimed.Raise();
    Close();
}

void VisitOfferPopupUI::OnClosed() {
    if (!rewarded) {
        GameSession::Current()->RandomRewardManager()->OnRewardDismiss();
    }
    CloseableUI::OnClosed();
}
