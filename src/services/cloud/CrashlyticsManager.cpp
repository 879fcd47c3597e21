/*
 * Passes crash context to two services: CrashlyticsManager writes to the engine's telemetry at
 * once and hands the same value to FirebaseCrashlytics, which keeps it until the cloud's service
 * can take it. FirebaseManager calls Initialize after a successful check, and from then on log
 * messages are forwarded too.
 */
#include "services/cloud/CrashlyticsManager.h"

#include "app/ApplicationSession.h"
#include "platform/Platform.h"
#include "platform/telemetry/Telemetry.h"
#include "services/cloud/FirebaseManager.h"

CrashlyticsManager::CrashlyticsManager() {
    Platform::Get<IEngineTelemetry>().SetCrashLogBufferSize(15);
}

void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value) const {
    Platform::Get<IEngineTelemetry>().SetCrashMetadata(key, value);
    ApplicationSession::Firebase().Crashlytics().OnMetadataSet(key, value);
}

void CrashlyticsManager::SetUserId(const std::string& id) const {
    Platform::Get<IEngineTelemetry>().SetCrashMetadata("firebase_id", id);
    ApplicationSession::Firebase().Crashlytics().OnUserIdSet(id);
}

void FirebaseCrashlytics::Initialize() {
    // Removes the listener of an earlier call, so that a repeated Initialize doesn't forward each
    // message twice.
    Dispose();
    Engine::Log::OnMessage().Add(this, &FirebaseCrashlytics::HandleLogMessage);
    ApplyMetadata();
    OnUserIdSet(userId);
}

void FirebaseCrashlytics::OnMetadataSet(const std::string& key, const std::string& value) {
    // Going through the queue even when the service is ready keeps the order of setting, so the
    // latest value of a key is sent last.
    metadataQueue.emplace_back(key, value);
    if (DependencyAvailable()) {
        ApplyMetadata();
    }
}

void FirebaseCrashlytics::OnUserIdSet(const std::string& id) {
    userId = id;
    // An id that can't be sent yet stays in userId, and Initialize passes it in again. An empty
    // one is skipped, so that call sends nothing before an id is known.
    if (DependencyAvailable() && !userId.empty()) {
        Platform::Get<ICrashReports>().SetUserId(userId);
    }
}

void FirebaseCrashlytics::Log(const std::string& message) const {
    if (DependencyAvailable()) {
        Platform::Get<ICrashReports>().Log(message);
    }
}

void FirebaseCrashlytics::LogException(const Engine::Log::Message& exception) const {
    if (DependencyAvailable()) {
        Platform::Get<ICrashReports>().LogNonFatal(exception.text, exception.origin);
    }
}

bool FirebaseCrashlytics::DependencyAvailable() const {
    // The test goes by the enum's order, so moving a status within DependencyStatus changes when
    // reports are sent.
    return firebase.DependencyStatus() <= DependencyStatus::UnavailableDisabled;
}

void FirebaseCrashlytics::ApplyMetadata() {
    for (const auto& [key, value] : std::exchange(metadataQueue, {})) {
        Platform::Get<ICrashReports>().SetCustomKey(key, value);
    }
}

void FirebaseCrashlytics::HandleLogMessage(const Engine::Log::Message& message) const {
    switch (message.level) {
    case Engine::Log::Level::Info: return Log("Log: " + message.text);
    case Engine::Log::Level::Warning: return Log("Warning: " + message.text);
    case Engine::Log::Level::Error: return Log("Error: " + message.text);
    case Engine::Log::Level::Exception: return; // These arrive through LogException, once each.
    }
}
