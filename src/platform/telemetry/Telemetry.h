#pragma once

#include "engine/core/Data.h"
#include "engine/core/DateTime.h"
#include "platform/StoreProduct.h"

#include <functional>

// The services that the game reports to. None of them answers, and none can fail for its caller.

using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// The cloud's analytics: events, and properties that describe the player.
class ICloudAnalytics {
public:
    virtual ~ICloudAnalytics() = default;

    virtual void EnableCollection(Engine::TimeSpan sessionTimeout) = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Analytics that count sessions and payments.
class ISessionAnalytics {
public:
    struct Session {
        std::string userId;
        std::string iosKey;
        std::string androidKey;
        bool isLogEnabled = false;
        bool reportsCrashes = false;
    };

    virtual ~ISessionAnalytics() = default;

    virtual void StartSession(const Session& session) = 0;
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogPayment(const StoreProduct& product, int quantity) = 0;
};

/// The engine's own service, which takes typed values and the facts that go with a crash.
class IEngineTelemetry {
public:
    virtual ~IEngineTelemetry() = default;

    virtual void CustomEvent(const std::string& name, const Engine::Data& parameters) = 0;
    virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetCrashLogBufferSize(int lines) = 0;
};

/// The social network's client, as far as reporting goes. Signing in needs it initialised too.
class IAppEvents {
public:
    virtual ~IAppEvents() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls back in a later frame, or never.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const TextParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) = 0;
};

/// Tells which advertisement an install, and what it spends, came from.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Connect(const std::string& apiKey) = 0;
    virtual void Transaction(const StoreProduct& product, int quantity, const std::string& receipt,
                             const std::string& signature) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
};

/// The cloud's crash reports.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void LogNonFatal(const std::string& message, const std::string& origin) = 0;
};

namespace Platform {
/// Stand-ins for all of the above. Each keeps what it is told in a file of the data folder's "Telemetry".
void UseLocalTelemetry();
} // namespace Platform
