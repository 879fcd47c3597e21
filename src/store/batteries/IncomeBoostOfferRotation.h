#pragma once

#include "store/offers/IncomeBoostOfferModel.h"

/// The batteries that one place in the row of common offers draws from.
struct IncomeBoostOfferPool {
    void Describe(Engine::Fields& fields) { fields("options", options); }

    std::vector<std::string> options;
};

/// What the shop's battery section sells. Each pool needs three ids of its own, since two periods are never repeated.
struct IncomeBoostOfferSettings {
    static constexpr std::string_view SETTINGS_NAME = "IncomeBoostOffersSettings";

    /// The remote ones, or else those that ship with the game.
    static IncomeBoostOfferSettings InForce();
    void Describe(Engine::Fields& fields);

    std::string mysteryBattery;
    /// The fraction that is taken off.
    float specialBatteryDiscount = 0;
    std::vector<std::string> specialOfferPool;
    std::vector<IncomeBoostOfferPool> offersPool;
};

/// Draws the batteries that are on offer for a period: one special, and a row with different multipliers where that is
/// possible, of which one is sold for ad currency.
namespace IncomeBoostOfferRotation {

/// When the period ends, in local time. A period lasts one offer duration and never runs past the next local midnight;
/// a saved end further ahead than that is held to it (see GameClock::Hold).
Engine::DateTime EndOf(IncomeBoostOfferModel& model);
/// Negative once the period is over; the time that passes until then, also over a change of daylight saving.
Engine::TimeSpan TimeLeft(IncomeBoostOfferModel& model);
/// The period is over, or there never was one.
bool IsDue(IncomeBoostOfferModel& model);
/// The new period follows on the old one and ends by local midnight, so after an absence it may be over already.
void CreateNewOffers(IncomeBoostOfferModel& model, const IncomeBoostOfferSettings& settings);

} // namespace IncomeBoostOfferRotation
