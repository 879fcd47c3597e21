#pragma once

#include "store/offers/Offers.h"

#include <array>
#include <set>
#include <tuple>

/// Owns the timed offers, starts them once the remote configuration and the store are ready, and shows those that say
/// they can.
class OffersManager final : public Engine::Tracked {
public:
    Engine::Event<IOffer&> OnOfferReady;
    Engine::Event<IOffer&> OnOfferEnd;

    explicit OffersManager(OffersModel& savedModel);

    void Initialize();

    template <class Offer>
    Offer& GetOffer() {
        return std::get<Offer>(offers);
    }
    bool IsActive(const IOffer& offer) const { return activeOffers.contains(&offer); }
    /// Every offer counts as never shown.
    void ResetOffers();

    IncomeBoostOfferModel& IncomeBoostOffers() const { return model.incomeBoostOfferModel; }

private:
    std::array<IOffer*, 3> AllOffers();
    void StartOffers();
    void HandleOfferReady(IOffer& offer);
    void HandleOfferEnd(IOffer& offer);

    OffersModel& model;
    std::tuple<PiggyBankOffer, RegionalBundleOffer, BundleReminderOffer> offers;
    std::set<const IOffer*> activeOffers;
};
