/*
 * Carries an event from its builder to the providers. Report wraps building and sending in
 * SendSafeEvent, which drops the event if the application has not started or a save is migrating;
 * SendEvent adds the common parameters and passes the same list to each provider.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "foundation/SemanticVersion.h"
#include "foundation/text/Strings.h"
#include "persistence/Persistence.h"
#include "persistence/migrations/GameSaveMigration.h"
#include "platform/Platform.h"
#include "services/analytics/providers/FirebaseAnalyticsManager.h"
#include "services/analytics/providers/FlurryManager.h"
#include "services/cloud/FirebaseManager.h"

namespace AnalyticsManager {
namespace {

std::string UserId() {
    const std::string lastKnown = Persistence::GetLastKnownUserId();
    // The current user's id serves only when no last known one is stored.
    return lastKnown.empty() ? ApplicationSession::User().UserId() : lastKnown;
}

void SendEngineEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Engine::Data::Map values;
    for (const AnalyticsParameter& parameter : parameters) {
        // Passes the typed value on, so a number is not turned into text.
        values.emplace_back(parameter.key, parameter.value);
    }
    Platform::Get<IEngineTelemetry>().CustomEvent(eventName, Engine::Data(std::move(values)));
}

} // namespace

void SendSafeEvent(const std::function<void()>& action) {
    if (ApplicationSession::IsStarted() && !GameSaveMigration::IsMigrationInProgress()) {
        Engine::Guard("an analytics event", action);
    }
}

void SendEvent(const std::string& eventName, AnalyticsParameters parameters, Audience audience) {
    // The list is this function's own copy, so the additions do not reach the caller.
    parameters.emplace_back("user_id", UserId());
    parameters.emplace_back("version_number", ApplicationSession::Version());
    if (audience == Audience::AlsoEngine) {
        SendEngineEvent(eventName, parameters);
    }
    ApplicationSession::Firebase().Analytics().SendFirebaseEvent(eventName, parameters);
    FlurryAnalyticsManager::SendFlurryEvent(eventName, parameters);
    if (eventName != "LogException") {
        Engine::Log::Info("Sending event {}", eventName);
    }
}

void Report(const std::string& eventName, const std::function<AnalyticsParameters()>& build) {
    // The builder runs inside the guard, so its exceptions are caught too, and it is not run at
    // all for a dropped event. A null builder means no parameters of its own.
    SendSafeEvent([&] { SendEvent(eventName, build ? build() : AnalyticsParameters()); });
}

TextParameters ToTexts(const AnalyticsParameters& parameters, int maxLength) {
    TextParameters texts;
    for (const AnalyticsParameter& parameter : parameters) {
        // An absent value keeps its key, with empty text.
        texts.emplace_back(parameter.key, StringExtensions::Truncate(parameter.text, maxLength));
    }
    return texts;
}

} // namespace AnalyticsManager
