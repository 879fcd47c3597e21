/*
 * Connects attribution on construction and whenever OnPause reports false, and turns store
 * receipts into transactions by unpacking two layers of JSON.
 */
#include "services/analytics/providers/TenjinManager.h"

#include "app/ApplicationSession.h"
#include "platform/Platform.h"
#include "platform/telemetry/Telemetry.h"
#include "services/ServiceSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

void Connect() {
    Platform::Get<IAttribution>().Connect(ServiceSettings::Instance().tenjinApiKey);
}

std::string TextOf(const Engine::Data& object, std::string_view key) {
    const Engine::Data* const member = object.Find(key);
    if (!member) {
        // Fail has to throw, because member is null past this point.
        object.Fail(fmt::format("The store's receipt has no {}.", key));
    }
    return member->AsText();
}

} // namespace

TenjinManager::TenjinManager() {
    Connect();
    ApplicationSession::OnPause.Add(this, [](bool paused) {
        if (!paused) {
            Connect();
        }
    });
}

void TenjinManager::LogPayment(const StoreProduct& product, std::string_view result) const {
    if (result != AnalyticsManager::SUCCESS || product.receipt.empty()) {
        return;
    }
    // Payload is a text that itself holds JSON, hence the second parse: the receipt yields
    // Payload, and Payload yields json and signature.
    const auto payload = Engine::Data::FromJson(TextOf(Engine::Data::FromJson(product.receipt), "Payload"));
    Platform::Get<IAttribution>().Transaction(product, 1, TextOf(payload, "json"), TextOf(payload, "signature"));
}

void TenjinManager::LogCustom(const std::string& eventName, std::optional<int> value) const {
    // A missing value is sent as empty text, while 0 is sent as "0".
    Platform::Get<IAttribution>().SendEvent(eventName, value ? std::to_string(*value) : "");
}
