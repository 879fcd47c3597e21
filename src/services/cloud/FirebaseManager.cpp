/*
 * Builds the cloud clients, checks the platform's dependencies in StartUp and then keeps
 * refreshing the remote config. The result decides whether crash reports, sign-in, functions and
 * storage are initialised, and listeners of OnFirebaseDependenciesResult hear it afterwards.
 * Dispose shuts the clients down once, however often it is called.
 */
#include "services/cloud/FirebaseManager.h"

#include "accounts/cloud/FirebaseCloudStorage.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "accounts/signin/FirebaseFunctions.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseUserPropertyManager.h"
#include "services/analytics/providers/FirebaseAnalyticsManager.h"
#include "services/cloud/CrashlyticsManager.h"
#include "services/notifications/FirebasePushNotification.h"

// Some clients receive this object while it is still being built. The event is declared before
// them and so exists already, which FirebaseAnalyticsManager needs to add its listener.
FirebaseManager::FirebaseManager()
    : analytics(std::make_shared<FirebaseAnalyticsManager>(*this)),
      userPropertyManager(std::make_shared<FirebaseUserPropertyManager>(*this)),
      crashlytics(std::make_shared<FirebaseCrashlytics>(*this)),
      notifications(std::make_shared<FirebasePushNotification>(*this)),
      functions(std::make_shared<FirebaseFunctions>()), auth(std::make_shared<FirebaseAuthHandler>()),
      storage(std::make_shared<FirebaseCloudStorage>()) {}

FirebaseManager::~FirebaseManager() = default;

Engine::Routine FirebaseManager::StartUp() {
    isCheckingDependencies = true;
    dependencyStatus = co_await Platform::Get<ICloudApp>().CheckAndFixDependenciesAsync();
    const std::string status = Engine::EnumName(dependencyStatus);
    if (Available()) {
        InitializeClients();
    } else {
        Engine::Log::Error("Failed to fix firebase dependencies. Status={}", status);
        AnalyticsManager::FirebaseModuleFail(dependencyStatus);
    }

    Platform::Get<IEngineTelemetry>().SetCrashMetadata("firebase_status", status);
    // Cleared before the raise, so that an analytics event sent by a listener is dispatched at
    // once and doesn't stay behind in a queue that was just emptied.
    isCheckingDependencies = false;
    OnFirebaseDependenciesResult.Raise(dependencyStatus);

    if (Available()) {
        Platform::Get<ICloudAnalytics>().EnableCollection(Engine::TimeSpan::FromMinutes(30));
    }
    // Runs after a failed check as well, and never finishes, so a step added below it would not be
    // reached.
    co_await FetchEveryHour();
}

void FirebaseManager::InitializeClients() {
    crashlytics->Initialize();
    auth->Initialize();
    functions->Initialize();
    storage->Initialize();
}

Engine::Routine FirebaseManager::FetchEveryHour() {
    while (true) {
        remoteConfig.FetchRemoteConfig();
        co_await Engine::RealSeconds(SECONDS_TO_UPDATE);
    }
}

void FirebaseManager::Dispose() {
    if (std::exchange(disposed, true)) {
        return;
    }
    // Set before the clients are disposed, so Available() is already false by then, while
    // FirebaseCrashlytics still accepts this status.
    dependencyStatus = ::DependencyStatus::UnavailableDisabled;
    functions->Dispose();
    storage->Dispose();
    auth->Dispose();
    crashlytics->Dispose();
    notifications->Dispose();
}
