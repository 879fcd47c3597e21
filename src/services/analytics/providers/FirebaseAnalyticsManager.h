#pragma once

#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AnalyticsSources.h"

class FirebaseManager;

/// Sends events to the cloud's analytics. They wait while the dependency check runs, and are dropped if it fails.
class FirebaseAnalyticsManager final : public Engine::Tracked {
public:
    explicit FirebaseAnalyticsManager(FirebaseManager& owner);

    void SendFirebaseEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});

    /// The service's standard events, which go nowhere else and carry no user or version.
    void FirebaseTutorialStart() { SendFirebaseEvent("tutorial_begin"); }
    void FirebaseTutorialEnd() { SendFirebaseEvent("tutorial_complete"); }
    void FirebaseHardCurrencyEarned(int amount);
    void FirebaseHardCurrencySpent(int amount, HardCurrencySpentSource source);

private:
    void DispatchPendingFirebaseEvents();

    const FirebaseManager& firebase;
    std::vector<std::pair<std::string, TextParameters>> pendingFirebaseEvents;
};
