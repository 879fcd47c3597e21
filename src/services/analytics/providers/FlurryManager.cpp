/*
 * Opens the session analytics when a FlurryManager is constructed; the free functions hold no
 * state and reach the same platform service for events and payments.
 */
#include "services/analytics/providers/FlurryManager.h"

#include "engine/system/Device.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/analytics/AnalyticsManager.h"

FlurryManager::FlurryManager() {
    const ServiceSettings& settings = ServiceSettings::Instance();
    // The keys of both platforms are passed, so nothing is chosen by platform here.
    Platform::Get<ISessionAnalytics>().StartSession({.userId = Engine::Device::UniqueId(),
                                                     .iosKey = settings.flurryIosKey,
                                                     .androidKey = settings.flurryAndroidKey,
                                                     .isLogEnabled = true,
                                                     .reportsCrashes = true});
}

void FlurryAnalyticsManager::SendFlurryEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Unlike the events for the cloud's analytics, these are converted without a length limit.
    Platform::Get<ISessionAnalytics>().LogEvent(eventName, AnalyticsManager::ToTexts(parameters));
}

void FlurryAnalyticsManager::LogPayment(const StoreProduct& product, std::string_view result) {
    if (result == AnalyticsManager::SUCCESS) {
        Platform::Get<ISessionAnalytics>().LogPayment(product, 1);
    }
}
