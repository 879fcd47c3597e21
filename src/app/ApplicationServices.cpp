/*
 * Builds the services of the process one after another and shuts them down at quit. Crash
 * reporting comes first, so the later steps and the sign-in handler can use it. It is given a user
 * id at two points: the last known one at start, then the Firebase one once sign-in is connected.
 */
#include "app/ApplicationServices.h"

#include "accounts/ConnectionVerifier.h"
#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "app/ApplicationSessionHelper.h"
#include "app/GameSession.h"
#include "app/GameSettings.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "foundation/VersionInfo.h"
#include "foundation/routines/MainThread.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "persistence/Persistence.h"
#include "services/analytics/AnalyticsCrashHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/providers/FacebookManager.h"
#include "services/analytics/providers/FlurryManager.h"
#include "services/analytics/providers/TenjinManager.h"
#include "services/cloud/CrashlyticsManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/ads/AdManager.h"
#include "store/purchases/IAPFulfillment.h"
#include "ui/settings/UnopenedLink.h"

// Runs before the members are destroyed, so the save is unloaded while they still exist.
ApplicationServices::~ApplicationServices() {
    Persistence::Unload();
}

void ApplicationServices::InitializeComponents(ApplicationSessionHelper& helper) {
    crashlytics = std::make_shared<CrashlyticsManager>();
    buildNumber = VersionInfo::LoadVersionInfo().BuildNumber();
    MainThread::Initialize();
    CatalogDatabase::Initialize();

    settings = std::make_shared<GameSettings>(Persistence::LoadSettings());
    connectionVerifier = std::make_shared<ConnectionVerifier>(helper);
    connectionVerifier->Initialize();
    firebase = std::make_shared<FirebaseManager>();
    crashHandler = std::make_shared<AnalyticsCrashHandler>();
    fulfillment = std::make_shared<IAPFulfillment>();
    fulfillment->Initialize();
    firebase->InitializeFirebase();
    SetCrashlyticsBaseMetadata();
    tenjinManager = std::make_shared<TenjinManager>();
    AdManager::Initialize();
    facebookManager = std::make_shared<FacebookManager>();
    user = std::make_shared<User>();
    // Subscribed only after crashlytics and user exist, because OnAuthStateChange dereferences
    // both.
    user->OnFirebaseAuthStateChange.Add(this, &ApplicationServices::OnAuthStateChange);
    Engine::Application::OnUrlNotOpened().Add(this, &UnopenedLink::Tell);
    flurryManager = std::make_shared<FlurryManager>();
    AnalyticsManager::KestSessionStart();
}

void ApplicationServices::SetCrashlyticsBaseMetadata() const {
    if (const std::string userId = Persistence::GetLastKnownUserId(); !userId.empty()) {
        crashlytics->SetUserId(userId);
    }
    crashlytics->SetMetadata("game_version", std::string(ApplicationSession::VersionText));
}

void ApplicationServices::OnAuthStateChange(AuthState state) const {
    if (state == AuthState::Connected) {
        AnalyticsManager::Login();
        crashlytics->SetUserId(user->FirebaseId());
    }
}

void ApplicationServices::OnApplicationQuitting() {
    Engine::Log::Info("Application Quitting");
    // Set first, so that whatever the shutdown below triggers already sees IsQuitting() as true.
    isQuitting = true;
    // Quitting is subscribed to before InitializeComponents runs, so a quit during start-up can
    // find these services still null. The guard keeps a failing Dispose from costing the player
    // the save that follows.
    if (firebase) {
        Engine::Guard("FirebaseManager::Dispose", [this] { firebase->Dispose(); });
    }
    if (gameSession) {
        // Save does nothing once saving is stopped, so it must come before StopSaving.
        gameSession->Save(false);
        gameSession->StopSaving();
    }
    if (user) {
        user->Dispose();
    }
    Engine::Preferences::Commit();
}
