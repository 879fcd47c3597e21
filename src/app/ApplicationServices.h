#pragma once

#include "app/ApplicationSession.h"
#include "app/SaveFailureWarning.h"

class AnalyticsCrashHandler;
class ApplicationSessionHelper;
enum class AuthState;
class IAPFulfillment;

/// All that lasts from the start of the application to its end, and that ApplicationSession hands out. The services are
/// listed in the order in which they are made.
struct ApplicationServices : Engine::Tracked {
    ~ApplicationServices() override;

    /// Makes the services. Those that work in the background are not waited for.
    void InitializeComponents(ApplicationSessionHelper& helper);
    void SetCrashlyticsBaseMetadata() const;
    /// Saves the game and shuts the services down.
    void OnApplicationQuitting();
    void OnAuthStateChange(AuthState state) const;

    std::string buildNumber;
    bool isQuitting = false;
    Engine::Ref<GameSession> gameSession;
    /// The save on which the last start failed, until a new game has shown that the fault lay with it.
    std::shared_ptr<GameSaveFile> suspectSave;

    SaveFailureWarning saveFailureWarning;
    std::shared_ptr<CrashlyticsManager> crashlytics;
    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<ConnectionVerifier> connectionVerifier;
    std::shared_ptr<FirebaseManager> firebase;
    std::shared_ptr<AnalyticsCrashHandler> crashHandler;
    std::shared_ptr<IAPFulfillment> fulfillment;
    std::shared_ptr<TenjinManager> tenjinManager;
    std::shared_ptr<FacebookManager> facebookManager;
    std::shared_ptr<User> user;
    std::shared_ptr<FlurryManager> flurryManager;
};
