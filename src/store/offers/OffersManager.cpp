/*
 * Starts the offers and relays their events. Each offer is subscribed to before it is enabled,
 * because Enable can raise OnOfferReady at once. A ready offer joins the active set, gets its
 * badge and is then announced to outside listeners; one that ends leaves the set before they hear
 * of it.
 */
#include "store/offers/OffersManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "services/cloud/FirebaseManager.h"
#include "store/purchases/IAPManager.h"

// The offers keep references into the saved model, so it must outlive this manager.
OffersManager::OffersManager(OffersModel& savedModel)
    : model(savedModel),
      offers(model.piggyBankOfferModel, model.regionalBundleOfferModel, model.bundleReminderOfferModel) {}

void OffersManager::Initialize() {
    RemoteConfigManager& remoteConfig = ApplicationSession::Firebase().RemoteConfig();
    // The offers wait for the latest values, which may change the bundles and their times. A fetch that finds
    // nothing newer brings them as well: those in force are the latest.
    const bool isFetched = remoteConfig.FetchAnsweredDuringThisSession();
    const bool isStoreReady = IAPManager::IsIAPInitialized();
    if (!isFetched) {
        remoteConfig.OnFetchAnswered.Add(this, &OffersManager::StartOffers);
    }
    if (!isStoreReady) {
        GameSession::Current()->IAPManager()->OnIAPInitialized.Add(this, &OffersManager::StartOffers);
    }
    if (isFetched && isStoreReady) {
        StartOffers();
    }
}

void OffersManager::ResetOffers() {
    for (IOffer* offer : AllOffers()) {
        // The earliest date makes any normal cooldown count as passed. Nothing is enabled here, so
        // no badge appears until an offer's next Enable.
        offer->OfferModel().lastOfferDate = Engine::DateTime::Min();
    }
}

std::array<IOffer*, 3> OffersManager::AllOffers() {
    return {&GetOffer<PiggyBankOffer>(), &GetOffer<RegionalBundleOffer>(), &GetOffer<BundleReminderOffer>()};
}

void OffersManager::StartOffers() {
    ApplicationSession::Firebase().RemoteConfig().OnFetchAnswered.RemoveAll(this);
    GameSession::Current()->IAPManager()->OnIAPInitialized.RemoveAll(this);
    for (IOffer* offer : AllOffers()) {
        offer->OnOfferReady.Add(this, &OffersManager::HandleOfferReady);
        offer->OnOfferInteractionEnd.Add(this, &OffersManager::HandleOfferEnd);
        offer->Enable();
    }
}

void OffersManager::HandleOfferReady(IOffer& offer) {
    // Inserted first, so IsActive is already true for the listeners below. An offer that is
    // announced again stays in the set once.
    activeOffers.insert(&offer);
    offer.Show();
    OnOfferReady.Raise(offer);
}

void OffersManager::HandleOfferEnd(IOffer& offer) {
    activeOffers.erase(&offer);
    OnOfferEnd.Raise(offer);
}
