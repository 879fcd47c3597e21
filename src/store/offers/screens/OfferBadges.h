#pragma once

#include "store/offers/screens/BaseOfferBadgeUI.h"

namespace Engine {
class Label;
}

/// Opens the shop instead of a screen of its own. It also goes when the single offer is bought without it.
class BundleReminderOfferBadgeUI final : public BaseOfferBadgeUI {
public:
    BundleReminderOfferBadgeUI() : BaseOfferBadgeUI(OfferType::ValuePack, 0) {}

    void Setup(IOffer& newOffer) override;

private:
    void OnClick() override;
    void HandleBundlePurchase(const std::string& bundleId);
};

/// One tap uses it up, whether or not the player then buys. It also goes when the piggy bank is bought without it.
class PiggyBankOfferBadgeUI final : public BaseOfferBadgeUI {
public:
    PiggyBankOfferBadgeUI() : BaseOfferBadgeUI(OfferType::PiggyBank, 1) {}

    void Setup(IOffer& newOffer) override;

private:
    void OnClick() override;
    void HandleIAPPurchase(const std::string& productId);
};

/// Stays, counting down, until the time is up or every bundle is bought.
class RegionalBundleOfferBadgeUI final : public BaseOfferBadgeUI {
public:
    RegionalBundleOfferBadgeUI() : BaseOfferBadgeUI(OfferType::RegionPack, 2) {}

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override { StartRoutine(CountDown()); }
    void OnUserAccept() override;

    Engine::Routine CountDown();

    Engine::Ref<Engine::Label> offerDuration;
};
