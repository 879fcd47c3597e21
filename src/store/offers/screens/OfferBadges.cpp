/*
 * Gives each badge its own way to leave the HUD. The reminder and the piggy bank end their offer
 * on the first tap, and also watch for the matching purchase being made elsewhere. The regional
 * badge survives taps and purchases until its bundles are sold out or its countdown ends.
 */
#include "store/offers/screens/OfferBadges.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/offers/OffersManager.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/ProductIds.h"

ENGINE_REGISTER(BundleReminderOfferBadgeUI);
ENGINE_REGISTER(PiggyBankOfferBadgeUI);
ENGINE_REGISTER(RegionalBundleOfferBadgeUI);

void BundleReminderOfferBadgeUI::Setup(IOffer& newOffer) {
    BaseOfferBadgeUI::Setup(newOffer);
    auto& onConsumed = BundleManager::PlayerBundleManager().OnBundleConsumed;
    // IOffer::Show calls Setup again on a badge that is still there, so the old listener is
    // removed before it is added anew.
    onConsumed.RemoveAll(this);
    onConsumed.Add(this, &BundleReminderOfferBadgeUI::HandleBundlePurchase);
}

void BundleReminderOfferBadgeUI::OnClick() {
    GameSession::Current()->IAPManager()->Open(IAPCategories::IncomeBoosts);
    ReportClick();
    // No screen will report back, so the tap itself counts as acceptance.
    OnUserAccept();
}

void BundleReminderOfferBadgeUI::HandleBundlePurchase(const std::string& bundleId) {
    const auto& offers = BundleManager::PlayerBundleManager().ActiveSingleOfferBundles();
    if (!offers.empty() && offers.front().bundle.bundleId == bundleId) {
        Object().Destroy();
    }
}

void PiggyBankOfferBadgeUI::Setup(IOffer& newOffer) {
    BaseOfferBadgeUI::Setup(newOffer);
    auto& onBought = GameSession::Current()->IAPManager()->OnIAPBought;
    onBought.RemoveAll(this);
    onBought.Add(this, &PiggyBankOfferBadgeUI::HandleIAPPurchase);
}

void PiggyBankOfferBadgeUI::OnClick() {
    BaseOfferBadgeUI::OnClick();
    // The screen just opened sits in the modals container, not under the badge, so it stays when
    // the badge is destroyed.
    OnUserAccept();
}

void PiggyBankOfferBadgeUI::HandleIAPPurchase(const std::string& productId) {
    if (productId == ProductIds::PiggyBank) {
        Object().Destroy();
    }
}

void RegionalBundleOfferBadgeUI::Describe(Engine::Fields& fields) {
    BaseOfferBadgeUI::Describe(fields);
    fields("offerDuration", offerDuration);
}

void RegionalBundleOfferBadgeUI::OnUserAccept() {
    // Called for each purchase in the screen: with two of three bundles bought, the badge stays.
    if (RegionalBundleOffer::IsSoldOut()) {
        BaseOfferBadgeUI::OnUserAccept();
    }
}

Engine::Routine RegionalBundleOfferBadgeUI::CountDown() {
    const auto& offer = GameSession::Current()->OffersManager().GetOffer<RegionalBundleOffer>();
    // The time is read afresh each second, so a period renewed by a bundle update prolongs a
    // running countdown. With no regional bundles the time is negative and the badge goes at once.
    while (offer.TimeLeft() > Engine::TimeSpan()) {
        offerDuration->SetText(TimeFormatter::Format(offer.TimeLeft()));
        co_await Yielder::WaitOneSecond;
    }
    Object().Destroy();
}
