#pragma once

#include "app/GameSession.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsManager.h"

/// The parameters that many events share. Each throws when the session or the hangar that it reads is not there.
namespace EventContext {

AnalyticsParameter Hangar();
AnalyticsParameter MissionNumber();
AnalyticsParameter TimePlayed();
AnalyticsParameter Rockets();
AnalyticsParameter HardCurrency();
AnalyticsParameter AdWallet();
AnalyticsParameter HighestHangar();

/// The same value under another key.
AnalyticsParameter Renamed(std::string key, AnalyticsParameter parameter);
Analytics& Statistics();

} // namespace EventContext
