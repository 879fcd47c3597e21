#pragma once

#include "platform/CloudApp.h"
#include "services/remote/RemoteConfigManager.h"

class FirebaseAnalyticsManager;
class FirebaseAuthHandler;
class FirebaseCloudStorage;
class FirebaseCrashlytics;
class FirebaseFunctions;
class FirebasePushNotification;
class FirebaseUserPropertyManager;

/// Owns the clients of the cloud services and brings them up. When the dependency check fails the game runs on
/// without them: remote values keep their defaults, and sign-in, cloud save and push stay off.
class FirebaseManager final : public IFirebaseManager, public Engine::Tracked {
public:
    static constexpr float SECONDS_TO_UPDATE = 3600;

    /// Raised once, whatever the result. Whoever comes later must ask Available().
    Engine::Event<::DependencyStatus> OnFirebaseDependenciesResult;

    FirebaseManager();
    ~FirebaseManager() override;

    /// Starts the check and returns at once.
    void InitializeFirebase() { Engine::Spawn(*this, StartUp()); }
    void Dispose();

    bool Available() const override { return dependencyStatus == ::DependencyStatus::Available; }
    ::DependencyStatus DependencyStatus() const { return dependencyStatus; }
    bool IsCheckingDependencies() const { return isCheckingDependencies; }

    RemoteConfigManager& RemoteConfig() { return remoteConfig; }
    FirebaseAnalyticsManager& Analytics() const { return *analytics; }
    FirebaseUserPropertyManager& UserPropertyManager() const { return *userPropertyManager; }
    FirebaseCrashlytics& Crashlytics() const { return *crashlytics; }
    FirebasePushNotification& Notifications() const { return *notifications; }
    FirebaseFunctions& Functions() const { return *functions; }
    FirebaseAuthHandler& Auth() const { return *auth; }
    FirebaseCloudStorage& Storage() const { return *storage; }

private:
    Engine::Routine StartUp();
    void InitializeClients();
    Engine::Routine FetchEveryHour();

    ::DependencyStatus dependencyStatus = ::DependencyStatus::UnavailableOther;
    bool isCheckingDependencies = false;
    bool disposed = false;

    RemoteConfigManager remoteConfig{*this};
    std::shared_ptr<FirebaseAnalyticsManager> analytics;
    std::shared_ptr<FirebaseUserPropertyManager> userPropertyManager;
    std::shared_ptr<FirebaseCrashlytics> crashlytics;
    std::shared_ptr<FirebasePushNotification> notifications;
    std::shared_ptr<FirebaseFunctions> functions;
    std::shared_ptr<FirebaseAuthHandler> auth;
    std::shared_ptr<FirebaseCloudStorage> storage;
};
