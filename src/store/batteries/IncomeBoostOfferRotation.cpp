/*
 * Draws the battery offers of a period into a model that also remembers earlier ones. IsDue tells
 * when a new draw is needed, and CreateNewOffers makes it: the offers that just ended join the
 * history, the history is trimmed, and the new ones are drawn from what it does not contain. The
 * next period is counted from the old one's end and not from the present moment. Asking for the
 * time left also writes the end back to the model, so even the queries need a mutable one.
 */
#include "store/batteries/IncomeBoostOfferRotation.h"

#include "boosts/batteries/IncomeBoostCatalog.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameClock.h"
#include "foundation/Collections.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "gamedata/Settings.h"
#include "services/remote/RemoteSettings.h"

namespace {

constexpr auto RememberedPeriods =
    static_cast<std::size_t>(Settings::OffersSettings::IncomeBoost::AVOID_DUPLICATE_HISTORY_SIZE);

template <class T>
void KeepLast(std::vector<T>& items, std::size_t count) {
    // New entries are appended, so the oldest ones go. With 7 items and a count of 5 the first two
    // are erased; with 2 items the smaller number wins and nothing is, where subtracting 5 would
    // step before the beginning.
    items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(std::min(count, items.size())));
}

float MultiplierOf(const std::string& batteryId) {
    return IncomeBoostCatalog::Instance().GenerateIncomeBoostItem(batteryId).Data().multiplier;
}

void GenerateNewSpecialOffer(IncomeBoostOfferModel& model, const std::vector<std::string>& pool) {
    // Before the first draw there is no active offer, and an empty id must not take a place in the
    // history.
    if (!model.activeSpecialOffer.empty()) {
        model.lastSpecialOffer.push_back(model.activeSpecialOffer);
    }
    KeepLast(model.lastSpecialOffer, RememberedPeriods);
    std::vector<std::string> candidates = pool;
    // The history already holds the offer that just ended, so it cannot follow itself. The pool
    // needs more ids than there are remembered periods: with two remembered, three ids leave at
    // least one to draw.
    std::erase_if(candidates, [&](const auto& id) { return std::ranges::count(model.lastSpecialOffer, id) > 0; });
    model.activeSpecialOffer = EnumerableExtensions::Random(candidates);
}

std::string DrawCommonOffer(std::vector<std::string> candidates, const std::vector<IncomeBoostOffer>& recent,
                            const std::vector<IncomeBoostOffer>& row) {
    std::erase_if(candidates,
                  [&](const auto& id) { return std::ranges::count(recent, id, &IncomeBoostOffer::productId) > 0; });
    // Recent ids are ruled out for good, but a different multiplier is only preferred. If the row
    // has a battery of multiplier 2 and every candidate left has 2 as well, the preferred list
    // ends up empty and the draw falls back to all candidates.
    std::vector<std::string> preferred = candidates;
    for (const IncomeBoostOffer& taken : row) {
        std::erase_if(preferred, [&](const auto& id) { return MultiplierOf(id) == MultiplierOf(taken.productId); });
    }
    return EnumerableExtensions::Random(preferred.empty() ? candidates : preferred);
}

void GenerateNewCommonOffers(IncomeBoostOfferModel& model, const std::vector<IncomeBoostOfferPool>& pools) {
    model.lastOffers.insert(model.lastOffers.end(), model.activeOffers.begin(), model.activeOffers.end());
    // The history is a flat list of whole rows, so its limit grows with their length: two periods
    // of three pools keep the last six offers.
    KeepLast(model.lastOffers, RememberedPeriods * pools.size());

    std::vector<IncomeBoostOffer> row;
    for (const IncomeBoostOfferPool& pool : pools) {
        // The row so far goes into each draw, so that later places can avoid the multipliers of
        // earlier ones.
        row.push_back({.productId = DrawCommonOffer(pool.options, model.lastOffers, row)});
    }
    // One random place is switched to ad currency, and the others keep the default. There has to
    // be at least one pool, as at() throws on an empty row.
    row.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(row.size())))).currencyType =
        CurrencyType::Ad;
    model.activeOffers = std::move(row);
}

/// The end of a period that begins at that moment, which never runs past the device's first local midnight after it:
/// periods that followed the calendar of a clock moved since turn at the device's midnights again.
Engine::DateTime PeriodEnd(Engine::DateTime start) {
    // With a duration of 28800 seconds, a period that begins at 20:00 would end at 04:00, but
    // midnight comes first and ends it. The next one begins at midnight and lasts until 08:00.
    const float duration = RemoteSettings::Offers::IncomeBoost::OfferDuration.Value();
    return std::min(start.AddSeconds(duration), Engine::DeviceClock::MidnightAfter(start));
}

/// The longest that a period lasts.
Engine::TimeSpan LongestPeriod() {
    // A duration of 100000 seconds counts as 86400 here, and one of 28800 stays as it is.
    return Engine::TimeSpan::FromSeconds(
        std::min<double>(RemoteSettings::Offers::IncomeBoost::OfferDuration.Value(), 86400));
}

} // namespace

IncomeBoostOfferSettings IncomeBoostOfferSettings::InForce() {
    const auto remote = RemoteSettings::Offers::IncomeBoost::OfferSettings.Value();
    // Remote settings replace the shipped ones as a whole; no single field is filled in from the
    // other set.
    return remote ? *remote : DatabaseAssetCollection::FromJson<IncomeBoostOfferSettings>(SETTINGS_NAME);
}

void IncomeBoostOfferSettings::Describe(Engine::Fields& fields) {
    fields("mysteryBattery", mysteryBattery);
    fields("specialBatteryDiscount", specialBatteryDiscount);
    fields("specialOfferPool", specialOfferPool);
    fields("offersPool", offersPool);
}

Engine::DateTime IncomeBoostOfferRotation::EndOf(IncomeBoostOfferModel& model) {
    Engine::DateTime end = model.offerEndtime.Value();
    model.offerEndtime.SetValue(Engine::GameClock::Hold(end, LongestPeriod()));
    return end;
}

Engine::TimeSpan IncomeBoostOfferRotation::TimeLeft(IncomeBoostOfferModel& model) {
    return EndOf(model).ToUtc() - Engine::DateTime::UtcNow();
}

bool IncomeBoostOfferRotation::IsDue(IncomeBoostOfferModel& model) {
    // An empty special offer marks a model that was never filled, and is tested first so that its
    // end is not looked at. With exactly zero time left the period still counts as running.
    return model.activeSpecialOffer.empty() || TimeLeft(model) < Engine::TimeSpan();
}

void IncomeBoostOfferRotation::CreateNewOffers(IncomeBoostOfferModel& model, const IncomeBoostOfferSettings& settings) {
    GenerateNewSpecialOffer(model, settings.specialOfferPool);
    GenerateNewCommonOffers(model, settings.offersPool);
    model.offerEndtime = PeriodEnd(EndOf(model));
}
