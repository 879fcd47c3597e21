#include "app/ApplicationServices.h"

#include "app/ApplicationSessionHelper.h"
#include "app/GameSession.h"
#include "app/GameSettings.h"
#include "engine/system/Preferences.h"
#include "foundation/VersionInfo.h"
#include "foundation/routines/MainThread.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "persistence/Persistence.h"

ApplicationServices::~ApplicationServices() {
    Persistence::Unload();
}

void ApplicationServices::InitializeComponents([[maybe_unused]] ApplicationSessionHelper& helper) {
    // WIRE(services): crashlytics = std::make_shared<CrashlyticsManager>();
    buildNumber = VersionInfo::LoadVersionInfo().BuildNumber();
    MainThread::Initialize();
    CatalogDatabase::Initialize();

    settings = std::make_shared<GameSettings>(Persistence::LoadSettings());
    // WIRE(accounts): connectionVerifier = std::make_shared<ConnectionVerifier>(helper);
    // connectionVerifier->Initialize(); WIRE(services): firebase = std::make_shared<FirebaseManager>(); WIRE(store):
    // IAPFulfillment::Initialize(); WIRE(services): firebase->InitializeFirebase(); WIRE(services):
    // SetCrashlyticsBaseMetadata(): SetUserId(Persistence::GetLastKnownUserId()) unless it is empty, then
    // SetMetadata("game_version", ApplicationSession::VersionText). WIRE(services): tenjinManager =
    // std::make_shared<TenjinManager>(); WIRE(store): AdManager::Initialize(); WIRE(services): facebookManager =
    // std::make_shared<FacebookManager>(); WIRE(accounts): user = std::make_shared<User>(); add OnAuthStateChange to
    // its OnFirebaseAuthStateChange: on Connected, AnalyticsManager::Login() and
    // crashlytics->SetUserId(user->FirebaseId()). WIRE(services): flurryManager =
    // std::make_shared<FlurryManager>(*user); WIRE(services): AnalyticsManager::KestSessionStart();
}

void ApplicationServices::OnApplicationQuitting() {
    Engine::Log::Info("Application Quitting");
    isQuitting = true;
    // WIRE(services): if (firebase) Engine::Guard("FirebaseManager::Dispose", [this] { firebase->Dispose(); });
    if (gameSession) {
        gameSession->Save(false);
        gameSession->StopSaving();
    }
    // WIRE(accounts): if (user) user->Dispose();
    Engine::Preferences::Commit();
}
