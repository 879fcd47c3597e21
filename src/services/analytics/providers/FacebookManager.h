#pragma once

#include "engine/core/Event.h"
#include "platform/telemetry/Telemetry.h"
#include "services/analytics/AnalyticsSources.h"

/// Initialises the social network's client for the whole application, and sends it app events.
class FacebookManager final : public Engine::Tracked {
public:
    /// Raised again at each return to the game.
    Engine::Event<> OnInitialize;

    FacebookManager();

    bool Initialized() const;
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = {},
                     const TextParameters& parameters = {}) const;
    void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters = {}) const;

    void LogCompletedTutorial() const { LogAppEvent("fb_mobile_tutorial_completion"); }
    void LogAchievedLevel() const { LogAppEvent("fb_mobile_level_achieved", 1); }
    void LogSpentCredits(HardCurrencySpentSource source, int amount) const;

private:
    void Activate();
    void OnInitializedListener() const;
};
