/*
 * Connects the offer screens to their purchase entries and closes them once a purchase is
 * reported. OnCreate does the subscribing, while Setup is called on activation by the base class.
 * The regional screen listens to the player's bundles rather than to its own entries, so a
 * regional bundle consumed from elsewhere closes it as well.
 */
#include "store/offers/screens/OfferScreens.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "store/bundles/BundleDatabases.h"
#include "store/bundles/BundleManager.h"
#include "store/bundles/PlayerBundleManager.h"
#include "store/bundles/screens/BundleIAP.h"
#include "store/offers/OffersManager.h"
#include "store/piggybank/screens/PiggyBankIAP.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(PiggyBankOfferUI);
ENGINE_REGISTER(RegionalBundleOfferUI);

void PiggyBankOfferUI::OnCreate() {
    GetInChildren<PiggyBankIAP>()->OnPurchaseComplete.Add(this, &PiggyBankOfferUI::HandleOfferAccepted);
}

void PiggyBankOfferUI::Setup() {
    GetInChildren<PiggyBankIAP>()->Setup(IAPSource::OfferBadge);
}

void RegionalBundleOfferUI::OnCreate() {
    BundleManager::PlayerBundleManager().OnBundleRegionalConsumed.Add(this,
                                                                      &RegionalBundleOfferUI::HandleOfferAccepted);
}

void RegionalBundleOfferUI::Setup() {
    const PlayerBundleManager& player = BundleManager::PlayerBundleManager();
    const std::vector<BundleInstance>& bundles = player.ActiveRegionalBundles();
    // Hidden entries must be found too, or one that is inactive could never be filled and shown.
    const auto entries = GetAllInChildren<BundleIAP>(Engine::Search::IncludeInactive);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index < bundles.size()) {
            entries[index]->Setup(bundles[index], IAPSource::OfferBadge);
        }
        // The index is checked first, so that bundles is not read past its end. With three entries
        // and two bundles, the third entry is just hidden; bundles beyond the number of entries
        // are not listed.
        entries[index]->SetActive(index < bundles.size() && !player.HasConsumedRegionalBundle(bundles[index]));
    }
    const HangarId hangar = GameSession::Current()->HighestHangar();
    // If no region matches the hangar, the label keeps the text it has.
    if (const auto region = RegionBundleDefinitionDatabase::Instance().FindForHangar(hangar)) {
        offerNameText->SetTerm(region->offerName);
    }
    StartRoutine(CountDown());
}

Engine::Routine RegionalBundleOfferUI::CountDown() {
    const auto& offer = GameSession::Current()->OffersManager().GetOffer<RegionalBundleOffer>();
    // Unlike the badge's countdown, this loop has no end of its own: an open screen stays up when
    // time runs out and shows zero.
    for (;;) {
        const std::string timeLeft = TimeFormatter::Format(std::max(offer.TimeLeft(), Engine::TimeSpan()));
        offerDescriptionText->SetText(Engine::Format(ScriptLocalization::Main::bundle_region_time_left(), timeLeft));
        co_await Yielder::WaitOneSecond;
    }
}
