#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <string>

/// What the remote configuration needs to know of the cloud services' start-up.
class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;

    virtual bool Available() const = 0;
};

/// Fetches the remote configuration and brings RemoteSettings up to date with it. The values fall back to their
/// defaults when the manager goes. Everything here happens on the main thread.
class RemoteConfigManager final : public Engine::Tracked {
public:
    /// New values are active, and RemoteSettings is about to read them.
    Engine::Event<> OnFetchStart;
    /// RemoteSettings holds the new values.
    Engine::Event<> OnFetchApplied;
    /// The service answered a fetch: the values in force are its latest, whether they are new or not.
    Engine::Event<> OnFetchAnswered;

    explicit RemoteConfigManager(const IFirebaseManager& newFirebaseManager) : firebaseManager(newFirebaseManager) {}
    ~RemoteConfigManager() override;

    /// Starts one cycle of fetching and activating, and returns without waiting for the service.
    void FetchRemoteConfig() { Engine::Spawn(*this, RunFetchCycle()); }
    /// Whether the last fetch that the service answered brought values to activate.
    bool FetchSuccessfulDuringThisSession() const { return fetchSuccessful; }
    /// Whether the service has answered a fetch since the start, so that the values in force are its latest.
    bool FetchAnsweredDuringThisSession() const { return fetchAnswered; }

private:
    Engine::Routine RunFetchCycle();
    bool ActivateFetched();
    void RefreshValues(bool includeFrozen) const;
    std::string TryGetValue(const std::string& key) const;

    const IFirebaseManager& firebaseManager;
    bool hasReadStoredValues = false;
    bool fetchSuccessful = false;
    bool fetchAnswered = false;
};
