/*
 * Reports what happens to the hard currency and the ad currency, and the course of an ad from
 * start to reward or failure. Most events go through Report alone. Hard currency events and
 * AdRewarded make several calls, which they group in one SendSafeEvent block, where an exception
 * in one call skips those after it. Balances are read while an event is being built, so they show
 * the wallet as the caller left it.
 */
#include "app/ApplicationSession.h"
#include "gamedata/ids/CurrencyEarnSource.h"
#include "services/analytics/events/EventContext.h"
#include "services/analytics/providers/FacebookManager.h"
#include "services/analytics/providers/FirebaseAnalyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/ads/AdSource.h"
#include "store/ads/ShowResult.h"

using namespace EventContext;

namespace AnalyticsManager {
namespace {

constexpr std::string_view AdNetwork = "Simulated";

AnalyticsParameter TotalAdsWatched() {
    return {"total_ads_watched", Statistics().TotalAdsWatched()};
}

} // namespace

void HardCurrencySpent(HardCurrencySpentSource source, int amount) {
    // The parameters of the first event read the session and the hangar. If either is missing they
    // throw, and neither Facebook nor Firebase is told of the spending.
    SendSafeEvent([&] {
        SendEvent("HardCurrencySpent", {Hangar(),
                                        TimePlayed(),
                                        MissionNumber(),
                                        Rockets(),
                                        {"hc_source", source},
                                        HardCurrency(),
                                        {"hc_spent", amount}});
        ApplicationSession::FacebookManager().LogSpentCredits(source, amount);
        // This call takes the amount first and the source second, the reverse of the Facebook call
        // above.
        ApplicationSession::Firebase().Analytics().FirebaseHardCurrencySpent(amount, source);
    });
}

void HardCurrencyEarned(CurrencyEarnSource source, int amount) {
    SendSafeEvent([&] {
        // Neither the hangar nor the mission is included, so this can be reported while a session
        // runs without an open hangar.
        SendEvent("HardCurrencyEarned",
                  {TimePlayed(), Rockets(), {"hc_source", source}, HardCurrency(), {"hc_earned", amount}});
        ApplicationSession::Firebase().Analytics().FirebaseHardCurrencyEarned(amount);
    });
}

void AdCurrencySpent(AdCurrencySpentSource source, int amount) {
    Report("AdCurrencySpent", [&]() -> AnalyticsParameters {
        return {Hangar(),
                TimePlayed(),
                MissionNumber(),
                Rockets(),
                {"ad_source", source},
                AdWallet(),
                {"ad_currency_spent", amount}};
    });
}

void AdStart(std::optional<AdSource> source) {
    Report("AdStart", [&]() -> AnalyticsParameters {
        // An ad can start without a known source. The event then carries the text "-1", and for
        // that reason the name is turned into a string here.
        const std::string sourceName = source ? Engine::EnumName(*source) : "-1";
        return {
            Hangar(), TimePlayed(), MissionNumber(), Rockets(), {"ad_source", sourceName}, {"ad_network", AdNetwork}};
    });
}

void AdsWatched(int count) {
    // The count becomes part of the event name: 10 gives "AdsWatched10", with no parameters.
    Report(fmt::format("AdsWatched{}", count));
}

void AdRewarded(AdSource source) {
    SendSafeEvent([&] {
        SendEvent("AdRewarded",
                  {Hangar(), TimePlayed(), Rockets(), AdWallet(), {"ad_source", source}, TotalAdsWatched()});
        // A second event with the source in its name and no parameters, so each source can be
        // counted without looking into parameters.
        SendEvent("AdRewarded" + Engine::EnumName(source));
    });
}

void AdCurrencyEarned(AdSource source, int amount) {
    Report("AdCurrencyEarned", [&]() -> AnalyticsParameters {
        return {Hangar(), TimePlayed(), Rockets(), {"ad_source", source}, AdWallet(), {"ad_currency_earned", amount}};
    });
}

void AdComplete(ShowResult result, AdSource source) {
    Report("AdComplete", [&]() -> AnalyticsParameters {
        return {Rockets(), AdWallet(), {"ad_source", source}, {"ad_result", result}, TotalAdsWatched()};
    });
}

void AdFail(ShowResult result, std::string_view description) {
    // Nothing here reads the session, so a failed ad can be reported when none is running.
    Report("AdFail", [&]() -> AnalyticsParameters { return {{"ad_result", result}, {"ad_description", description}}; });
}

} // namespace AnalyticsManager
