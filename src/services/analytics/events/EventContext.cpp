/*
 * Reads single values from the current session and pairs each with a fixed key, so that events
 * name the same thing alike. The hangar and the mission number come from the space center session,
 * the rest from the game session, and an event needs whichever of them its parameters read.
 */
#include "services/analytics/events/EventContext.h"

#include "app/SpaceCenterSession.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"

namespace EventContext {

AnalyticsParameter Hangar() {
    return {"hangar_id", SpaceCenterSession::Current()->Id()};
}

AnalyticsParameter MissionNumber() {
    return {"mission_number", SpaceCenterSession::Current()->GameInfo().RealLevel()};
}

AnalyticsParameter TimePlayed() {
    return {"total_time_played", Statistics().TotalTimePlayed()};
}

AnalyticsParameter Rockets() {
    return {"rockets_launched", GameSession::Current()->TotalRocketsLaunched()};
}

AnalyticsParameter HardCurrency() {
    return {"hc_current", GameSession::Current()->Player().HardCurrencyWallet().Current()};
}

AnalyticsParameter AdWallet() {
    return {"ad_wallet", GameSession::Current()->Player().AdCurrencyWallet().Current()};
}

AnalyticsParameter HighestHangar() {
    // The list is empty for a moment during the greeting.
    const auto& hangars = GameSession::Current()->AvailableHangars();
    // Taking the last element of an empty list would be undefined behaviour, hence the fallback to
    // the first hangar. The result is the highest hangar only as long as the list is in ascending
    // order.
    return {"highest_hangar_id", hangars.empty() ? HangarId::FirstHangar : hangars.back()};
}

AnalyticsParameter Renamed(std::string key, AnalyticsParameter parameter) {
    // The parameter is a copy, so only the key of the returned value changes.
    parameter.key = std::move(key);
    return parameter;
}

Analytics& Statistics() {
    return GameSession::Current()->Analytics();
}

} // namespace EventContext
