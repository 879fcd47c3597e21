/*
 * Passes app events to the platform's Facebook service and activates the app there at construction
 * and on each resume. Activate initializes the service first if needed; both ways end in
 * OnInitializedListener.
 */
#include "services/analytics/providers/FacebookManager.h"

#include "app/ApplicationSession.h"
#include "platform/Platform.h"

FacebookManager::FacebookManager() {
    Activate();
    // The event fires for pausing and resuming alike; only the resume, with paused false, counts
    // as a new activation.
    ApplicationSession::OnPause.Add(this, [this](bool paused) {
        if (!paused) {
            Activate();
        }
    });
}

bool FacebookManager::Initialized() const {
    return Platform::Get<IAppEvents>().IsInitialized();
}

void FacebookManager::Activate() {
    if (Initialized()) {
        OnInitializedListener();
    } else {
        // The callback may arrive later, so it is tied to the lifetime of this object, which it
        // uses through this.
        Platform::Get<IAppEvents>().Initialize(Engine::WhileAlive(this, [this] { OnInitializedListener(); }));
    }
}

void FacebookManager::OnInitializedListener() const {
    Platform::Get<IAppEvents>().ActivateApp();
    // Raised on each activation and not just the first, so listeners must cope with hearing it
    // again after a resume.
    OnInitialize.Raise();
}

void FacebookManager::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                  const TextParameters& parameters) const {
    Platform::Get<IAppEvents>().LogAppEvent(logEvent, valueToSum, parameters);
}

void FacebookManager::LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) const {
    Platform::Get<IAppEvents>().LogPurchase(amount, currency, parameters);
}

void FacebookManager::LogSpentCredits(HardCurrencySpentSource source, int amount) const {
    LogAppEvent("fb_mobile_spent_credits", static_cast<float>(amount), {{"fb_content_id", Engine::EnumName(source)}});
}
