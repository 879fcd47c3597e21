/*
 * Swaps the cloud identity for the obsolete Game Center account's, fetches that account's latest
 * cloud save and hands it to the caller. Sign-in and download each turn an exception into a log
 * entry and a plain false or null, so the main routine only has to test results. A flag shared by
 * the whole file is up during the swap, and the rest of the game reads it through IsInProgress.
 */
#include "accounts/signin/FirebaseMigration.h"

#include "accounts/User.h"
#include "accounts/cloud/CloudPersistence.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "foundation/ScopedFlag.h"
#include "services/cloud/FirebaseManager.h"

namespace {

bool isInProgress = false;

Engine::Task<bool> SignInAsObsoleteAccount() {
    try {
        DevicePlatformAuthHandler handler(std::make_unique<ObsoleteGameCenterAuthenticator>());
        co_return co_await handler.SignIn(false);
    } catch (const std::exception& error) {
        Engine::Log::Error("Sign in failed: {}", error.what());
        co_return false;
    }
}

Engine::Task<std::shared_ptr<GameSaveFile>> DownloadSave(std::string userId) {
    try {
        const auto cloud = std::make_shared<CloudPersistence>(userId, false);
        co_return co_await cloud->GetLatestSaveAsync(true);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to download latest save async: {}", error.what());
        co_return nullptr;
    }
}

} // namespace

Engine::Task<std::shared_ptr<GameSaveFile>> FirebaseMigration::TryRestoreIOSObsoleteSave() {
    Engine::Log::Info("Attempting to restore obsolete iOS save");
    FirebaseAuthHandler& identity = ApplicationSession::Firebase().Auth();
    std::shared_ptr<GameSaveFile> save;
    {
        // Lowered when this block ends, by the early return too, and so already down when the
        // platform account signs in below.
        const ScopedFlag migrating(isInProgress);
        co_await identity.ForceSignOut();
        if (!co_await SignInAsObsoleteAccount()) {
            Engine::Log::Error("Failed to restore iOSObsolete save. Sign in failed");
            co_return nullptr;
        }
        // The id is read only now, because before the sign-in it was not the old account's.
        save = co_await DownloadSave(identity.FirebaseId());
        if (save) {
            Engine::Log::Info("Cloud save found in obsolete iOS account! Restoring it...");
        }
        co_await identity.ForceSignOut();
    }
    co_await ApplicationSession::User().AuthHandler().PlatformAuth().SignIn(true);
    co_return save;
}

bool FirebaseMigration::IsInProgress() {
    return isInProgress;
}
