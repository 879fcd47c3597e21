/*
 * Turns calls to the telemetry services into journal lines. A class packs its arguments into a
 * Data::Map, often through the small builders at the top, and hands it to its own Journal with a
 * short word for the kind of call. The journal puts the time and that word in front and writes in
 * the background, so a caller never waits for the disk. Only LocalAppEvents holds state besides
 * its journal, as its initialisation finishes in a later frame. The classes are out of reach from
 * outside until UseLocalTelemetry() ties them to their interfaces.
 */
#include "engine/core/Codec.h"
#include "engine/core/Task.h"
#include "platform/Platform.h"
#include "platform/telemetry/Journal.h"
#include "platform/telemetry/Telemetry.h"

using Engine::Data;

namespace {

// The parameters go into a map of their own, so one called "time" or "call" cannot clash with the
// keys that Journal::Write puts on the same line. An event "level" with the parameter stage = 3
// gives {"name": "level", "parameters": {"stage": "3"}}, the value still text.
Data::Map EventFacts(const std::string& name, const TextParameters& parameters) {
    Data::Map members;
    for (const auto& [key, value] : parameters) {
        // Appends without looking for the key, so order is kept and a repeated key is not merged.
        members.emplace_back(key, Data(value));
    }
    return {{"name", Data(name)}, {"parameters", Data(std::move(members))}};
}

Data::Map Setting(const std::string& name, const std::string& value) {
    return {{"name", Data(name)}, {"value", Data(value)}};
}

// The price is the product's own, not multiplied: a quantity of 3 leaves it as it is, and a reader
// of the journal has to work out the total.
Data::Map SaleFacts(const StoreProduct& product, int quantity) {
    return {{"product", Data(product.id)},
            {"quantity", Data(std::int64_t{quantity})},
            {"price", Data(product.localizedPrice)},
            {"currency", Data(product.isoCurrencyCode)}};
}

class LocalCloudAnalytics final : public ICloudAnalytics {
    void EnableCollection(Engine::TimeSpan sessionTimeout) override {
        // A span of 30 minutes is written as 1800.
        journal.Write("enable", {{"sessionTimeout", Data(sessionTimeout.TotalSeconds())}});
    }
    void LogEvent(const std::string& name, const TextParameters& parameters) override {
        journal.Write("event", EventFacts(name, parameters));
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        journal.Write("property", Setting(name, value));
    }

    // The name becomes the file's name, and must differ from those of the other journals here:
    // each Journal counts the size of its file for itself, so two on one file would both miscount.
    Journal journal{"CloudAnalytics"};
};

/// Like the attribution stand-in, it keeps the keys out of its journal.
class LocalSessionAnalytics final : public ISessionAnalytics {
    void StartSession(const Session& session) override {
        // Fields are picked by hand, so one added to Session stays out of the journal until it is
        // named here.
        journal.Write("session", {{"user", Data(session.userId)},
                                  {"log", Data(session.isLogEnabled)},
                                  {"crashes", Data(session.reportsCrashes)}});
    }
    void LogEvent(const std::string& name, const TextParameters& parameters) override {
        journal.Write("event", EventFacts(name, parameters));
    }
    void LogPayment(const StoreProduct& product, int quantity) override {
        Data::Map facts = SaleFacts(product, quantity);
        // Added here and not in SaleFacts(), because the attribution's entries, built from the
        // same facts, do not carry them.
        facts.emplace_back("title", product.localizedTitle);
        facts.emplace_back("transaction", product.transactionId);
        journal.Write("payment", facts);
    }

    Journal journal{"SessionAnalytics"};
};

class LocalEngineTelemetry final : public IEngineTelemetry {
    void CustomEvent(const std::string& name, const Data& parameters) override {
        // The parameters pass through as they come, so a number stays a number, where EventFacts()
        // would hold text.
        journal.Write("event", {{"name", Data(name)}, {"parameters", parameters}});
    }
    void SetCrashMetadata(const std::string& key, const std::string& value) override {
        journal.Write("metadata", Setting(key, value));
    }
    void SetCrashLogBufferSize(int lines) override {
        journal.Write("logBuffer", {{"lines", Data(std::int64_t{lines})}});
    }

    Journal journal{"Engine"};
};

/// Under the condition "social-client off" its initialisation never ends.
class LocalAppEvents final : public IAppEvents, public Engine::Tracked {
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> onInitialized) override {
        Engine::Spawn(*this, Start(std::move(onInitialized)));
    }
    void ActivateApp() override { journal.Write("activate"); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const TextParameters& parameters) override {
        Data::Map facts = EventFacts(name, parameters);
        facts.emplace_back("valueToSum", Engine::WriteValue(valueToSum));
        journal.Write("event", facts);
    }
    void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters) override {
        // The currency takes the place of the event's name: 4.99 in USD gives "name": "USD", then
        // the parameters, then "amount": 4.99.
        Data::Map facts = EventFacts(currency, parameters);
        facts.emplace_back("amount", amount);
        journal.Write("purchase", facts);
    }

    // Takes the callback by value, since the coroutine outlives the call to Initialize() and a
    // reference would dangle after the first wait.
    Engine::Routine Start(std::function<void()> onInitialized) {
        // Keeps the promise of IAppEvents that the callback never runs inside Initialize().
        co_await Engine::NextFrame();
        // Read once, after the wait. If the client is off at that moment, this routine ends
        // without a callback, and switching it on later changes nothing until Initialize() is
        // called again.
        if (Platform::IsWorking("social-client")) {
            // Set before the callback, which may itself ask IsInitialized().
            isInitialized = true;
            onInitialized();
        }
    }

    Journal journal{"AppEvents"};
    bool isInitialized = false;
};

class LocalAttribution final : public IAttribution {
    void Connect(const std::string&) override { journal.Write("connect"); }
    void Transaction(const StoreProduct& product, int quantity, const std::string& receipt,
                     const std::string& signature) override {
        Data::Map facts = SaleFacts(product, quantity);
        // Both are written whole. Journal drops a line longer than MaxBytes altogether, so the two
        // must leave room for the rest of the entry.
        facts.emplace_back("receipt", receipt);
        facts.emplace_back("signature", signature);
        journal.Write("transaction", facts);
    }
    void SendEvent(const std::string& name, const std::string& value) override {
        journal.Write("event", Setting(name, value));
    }

    Journal journal{"Attribution"};
};

class LocalCrashReports final : public ICrashReports {
    void SetCustomKey(const std::string& key, const std::string& value) override {
        journal.Write("key", Setting(key, value));
    }
    void SetUserId(const std::string& id) override { journal.Write("user", {{"id", Data(id)}}); }
    void Log(const std::string& line) override { journal.Write("log", {{"line", Data(line)}}); }
    void LogNonFatal(const std::string& message, const std::string& origin) override {
        journal.Write("nonFatal", {{"message", Data(message)}, {"origin", Data(origin)}});
    }

    Journal journal{"CrashReports"};
};

} // namespace

void Platform::UseLocalTelemetry() {
    Provide<ICloudAnalytics, LocalCloudAnalytics>();
    Provide<ISessionAnalytics, LocalSessionAnalytics>();
    Provide<IEngineTelemetry, LocalEngineTelemetry>();
    Provide<IAppEvents, LocalAppEvents>();
    Provide<IAttribution, LocalAttribution>();
    Provide<ICrashReports, LocalCrashReports>();
}
