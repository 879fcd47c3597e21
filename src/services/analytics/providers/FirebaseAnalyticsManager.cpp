/*
 * Passes game events to the cloud's analytics through one queue. SendFirebaseEvent adds to it and
 * empties it at once, unless a dependency check is running; in that case the raise of
 * OnFirebaseDependenciesResult, which the constructor listens to, empties it.
 */
#include "services/analytics/providers/FirebaseAnalyticsManager.h"

#include "gamedata/ids/CurrencyType.h"
#include "platform/Platform.h"
#include "services/cloud/FirebaseManager.h"

namespace {
constexpr int MaxValueLength = 100;
}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(FirebaseManager& owner) : firebase(owner) {
    owner.OnFirebaseDependenciesResult.Add(this, &FirebaseAnalyticsManager::DispatchPendingFirebaseEvents);
}

void FirebaseAnalyticsManager::SendFirebaseEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    pendingFirebaseEvents.emplace_back(eventName, AnalyticsManager::ToTexts(parameters, MaxValueLength));
    if (!firebase.IsCheckingDependencies()) {
        DispatchPendingFirebaseEvents();
    }
}

void FirebaseAnalyticsManager::DispatchPendingFirebaseEvents() {
    // The queue is swapped for an empty one before the loop, so an event added during dispatch
    // can't invalidate the iteration. What is taken out while the service is unavailable is
    // dropped and not put back.
    for (const auto& [eventName, parameters] : std::exchange(pendingFirebaseEvents, {})) {
        if (firebase.Available()) {
            Platform::Get<ICloudAnalytics>().LogEvent(eventName, parameters);
        }
    }
}

void FirebaseAnalyticsManager::FirebaseHardCurrencyEarned(int amount) {
    SendFirebaseEvent("earn_virtual_currency", {{"virtual_currency_name", CurrencyType::Hard}, {"value", amount}});
}

void FirebaseAnalyticsManager::FirebaseHardCurrencySpent(int amount, HardCurrencySpentSource source) {
    SendFirebaseEvent("spend_virtual_currency",
                      {{"virtual_currency_name", CurrencyType::Hard}, {"item_name", source}, {"value", amount}});
}
