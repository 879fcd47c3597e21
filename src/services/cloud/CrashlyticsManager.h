#pragma once

#include "engine/core/Log.h"

class FirebaseManager;

/// The one entry for what goes with a crash report. It tells both the engine's service and the cloud's.
class CrashlyticsManager {
public:
    CrashlyticsManager();

    void SetMetadata(const std::string& key, const std::string& value) const;
    void SetUserId(const std::string& id) const;
};

/// The cloud's side: forwards the log, and holds metadata and the user id back until the service is ready.
class FirebaseCrashlytics final : public Engine::Tracked {
public:
    explicit FirebaseCrashlytics(const FirebaseManager& owner) : firebase(owner) {}

    void Initialize();
    void Dispose() { Engine::Log::OnMessage().RemoveAll(this); }

    void OnMetadataSet(const std::string& key, const std::string& value);
    void OnUserIdSet(const std::string& id);
    void Log(const std::string& message) const;
    void LogException(const Engine::Log::Message& exception) const;

private:
    /// Still true after the services were disposed, so that a crash on the way out is reported.
    bool DependencyAvailable() const;
    void ApplyMetadata();
    void HandleLogMessage(const Engine::Log::Message& message) const;

    const FirebaseManager& firebase;
    std::vector<std::pair<std::string, std::string>> metadataQueue;
    std::string userId;
};
