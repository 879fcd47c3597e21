/*
 * Answers for friends' statistics from a local cache and trades with the cloud only when one
 * shared check allows it. Uploads run as routines in the background, while a download is awaited
 * by whoever asked. Lookups end in the cache either way, so a refused download still returns the
 * users already known.
 */
#include "accounts/social/SocialUserStorage.h"

#include "accounts/ConnectionVerifier.h"
#include "app/ApplicationSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/core/Log.h"
#include "services/cloud/FirebaseManager.h"

namespace {

// Awaiting the task here brings its error to light; a CloudStorageError is logged and goes no
// further.
Engine::Routine ReportFailure(Engine::Task<> upload) {
    try {
        co_await upload;
    } catch (const CloudStorageError& error) {
        Engine::Log::Error("failed to update local user. {}", error.what());
    }
}

} // namespace

void SocialUserStorage::ConnectCloudStorage(const std::string& firebaseId, const std::string& socialId) {
    cloudStorage.emplace(firebaseId, socialId);
}

bool SocialUserStorage::ShouldDoCloudOperation(bool force, Engine::DateTime lastOperation,
                                               Engine::TimeSpan cooldown) const {
    if (!cloudStorage) {
        return false;
    }
    if (!LocalFacebookUser::AllowsFriendList()) {
        Engine::Log::Error("Unable to do friends operation. Reason: friends permission not granted.");
        return false;
    }
    // Force lifts only the cooldown, not the need for Firebase and a connection. With a last
    // operation at 12:00 and a cooldown of 5 minutes, 12:05 already passes.
    return ApplicationSession::Firebase().Available() &&
           (force || lastOperation + cooldown <= Engine::DateTime::UtcNow()) &&
           ApplicationSession::ConnectionVerifier().HasConnection();
}

void SocialUserStorage::UpdateLocalUser(const ISocialUser& localUser, bool forceUpload) {
    localStorage.UpdateLocalUser(localUser);
    if (SpaceCenterSession::Current() &&
        ShouldDoCloudOperation(forceUpload, localStorage.LastUploaded(), UploadCooldown)) {
        // The check has already refused a missing cloudStorage, so it can be dereferenced here.
        Engine::Spawn(*this, ReportFailure(cloudStorage->UpdateLocalUser(localUser)));
    }
}

Engine::Task<SocialUsers> SocialUserStorage::GetUsers(bool forceDownload, std::vector<FacebookProfile> profiles) {
    if (ShouldDoCloudOperation(forceDownload, localStorage.LastDownloaded(), DownloadCooldown)) {
        // Hands over a copy, since the lookup below needs the profiles again.
        co_await RefreshLocalStorage(profiles);
    }
    co_return localStorage.GetUsers(profiles);
}

Engine::Task<> SocialUserStorage::RefreshLocalStorage(std::vector<FacebookProfile> profiles) {
    const auto incoming = co_await SocialUserCloudStorage::DownloadSocialUsersStats(std::move(profiles));
    // A player who has left the social network meanwhile has had the cache wiped, and it must stay so.
    if (LocalFacebookUser::AllowsFriendList()) {
        localStorage.AddOrUpdate(incoming);
        localStorage.PruneExpiredEntries();
        localStorage.Flush();
    }
}
