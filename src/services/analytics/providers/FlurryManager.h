#pragma once

#include "services/analytics/AnalyticsEvent.h"

/// Starts the session analytics, which know the player by the device and not by the account.
class FlurryManager {
public:
    FlurryManager();
};

namespace FlurryAnalyticsManager {
void SendFlurryEvent(const std::string& eventName, const AnalyticsParameters& parameters);
/// Only a success is reported.
void LogPayment(const StoreProduct& product, std::string_view result);
} // namespace FlurryAnalyticsManager
