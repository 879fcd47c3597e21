/*
 * Fills the battery section of the shop and keeps its rotating offers current. The first Setup
 * creates the mystery entry and starts an endless rotation routine, while the countdown is started
 * at each Setup that finds the section showing. The rotation writes new offers into the session's
 * offer model and then rebuilds the entries from that model, which the countdown reads as well.
 */
#include "store/batteries/screens/IncomeBoostIAPCategory.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/TimeFormatter.h"
#include "store/batteries/screens/IncomeBoostIAP.h"
#include "store/batteries/screens/IncomeBoostMysteryIAP.h"
#include "store/offers/OffersManager.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(IncomeBoostIAPCategory);

namespace {

IncomeBoostOfferModel& Model() {
    return GameSession::Current()->OffersManager().IncomeBoostOffers();
}

} // namespace

void IncomeBoostIAPCategory::Describe(Engine::Fields& fields) {
    IAPCategory::Describe(fields);
    fields("mysteryOfferTemplate", mysteryOfferTemplate);
    fields("specialOfferTemplate", specialOfferTemplate);
    fields("dynamicOffersContainer", dynamicOffersContainer);
    fields("bundleTimer", bundleTimer);
}

void IncomeBoostIAPCategory::Setup() {
    // The exchange lets only the first call through, so later calls add neither a second mystery
    // entry nor a second rotation loop. The loop keeps the settings read here for good.
    if (!std::exchange(isRotating, true)) {
        IncomeBoostOfferSettings settings = IncomeBoostOfferSettings::InForce();
        mysteryOfferTemplate.Instantiate(offersContainer)->Setup(settings.mysteryBattery);
        Engine::Spawn(*this, RotateOffers(std::move(settings)));
    }
    if (IsActiveInHierarchy()) {
        StartRoutine(RunTimer());
    }
}

void IncomeBoostIAPCategory::SetOffersActive(bool active) {
    IAPCategory::SetOffersActive(active);
    dynamicOffersContainer->SetActive(active);
}

Engine::Routine IncomeBoostIAPCategory::RotateOffers(IncomeBoostOfferSettings settings) {
    for (;;) {
        if (IncomeBoostOfferRotation::IsDue(Model())) {
            IncomeBoostOfferRotation::CreateNewOffers(Model(), settings);
        }
        // Runs on the first pass even when nothing is due, so that offers already in the model get
        // their entries.
        CreateOffersFromPersistence(settings.specialBatteryDiscount);
        // After an absence, one period is caught up in each frame.
        co_await Engine::NextFrame();
        // The model is looked up anew at each check, so no reference to it is held while the
        // routine is suspended.
        co_await Engine::Until([] { return IncomeBoostOfferRotation::IsDue(Model()); });
    }
}

void IncomeBoostIAPCategory::CreateOffersFromPersistence(float discount) {
    // New entries rather than re-used ones, so that a popup that is open cannot buy another battery than it shows.
    for (const auto& entry : std::exchange(rotatingEntries, {})) {
        entry->Destroy();
    }

    // Stands beside the mystery battery, in offersContainer. It is listed in rotatingEntries and
    // so goes at the next rotation, whereas the mystery entry is not listed and stays.
    const auto special = specialOfferTemplate.Instantiate(offersContainer);
    special->SetDiscount(discount);
    special->Setup({Model().activeSpecialOffer, CurrencyType::Hard});
    rotatingEntries.emplace_back(special->Object());

    for (const IncomeBoostOffer& offer : Model().activeOffers) {
        rotatingEntries.push_back(offerTemplate.Instantiate(dynamicOffersContainer));
        rotatingEntries.back()->Get<IncomeBoostIAP>()->Setup(offer);
    }
}

Engine::Routine IncomeBoostIAPCategory::RunTimer() {
    for (;;) {
        // A period that is already over shows as zero: with -2 seconds left, the larger of -2 and
        // 0 is formatted.
        const std::string timeLeft =
            TimeFormatter::Format(std::max(IncomeBoostOfferRotation::TimeLeft(Model()), Engine::TimeSpan()));
        bundleTimer->SetText(Engine::Format(ScriptLocalization::Main::shop_battery_timer(), timeLeft));
        co_await Yielder::WaitOneSecond;
    }
}
