#pragma once

#include "accounts/social/SocialUserCloudStorage.h"
#include "accounts/social/SocialUserLocalStorage.h"
#include "gamedata/Settings.h"

/// Joins the cache of friends, which is always there, to the cloud, which is there while the player is signed in to
/// both the social network and the cloud.
class SocialUserStorage final : public Engine::Tracked {
public:
    static constexpr Engine::TimeSpan UploadCooldown{
        static_cast<std::int64_t>(Settings::FirebaseSettings::SOCIAL_UPLOAD_COOLDOWN) *
        Engine::TimeSpan::TicksPerSecond};
    static constexpr Engine::TimeSpan DownloadCooldown{
        static_cast<std::int64_t>(Settings::FirebaseSettings::SOCIAL_DOWNLOAD_COOLDOWN) *
        Engine::TimeSpan::TicksPerSecond};

    void ConnectCloudStorage(const std::string& firebaseId, const std::string& socialId);
    void DisconnectCloudStorage() { cloudStorage.reset(); }

    SocialUsers GetCachedFriends() const { return localStorage.GetKnownUsers(); }
    SocialUsers GetCachedLocalUsers(std::span<const FacebookProfile> profiles) {
        return localStorage.GetUsers(profiles);
    }
    const LocalSocialUserCache& GetLocalSocialUserCache() const { return localStorage.GetCachedLocalUser(); }
    /// The known users among the profiles, after a download if one is possible.
    Engine::Task<SocialUsers> GetUsers(bool forceDownload, std::vector<FacebookProfile> profiles);

    /// Caches the name and the picture, and starts publishing the statistics if a hangar is loaded.
    void UpdateLocalUser(const ISocialUser& localUser, bool forceUpload);

    void WipeLocalCache() { localStorage.WipeAllCache(); }
    void FlushLocalCache() { localStorage.Flush(); }

private:
    bool ShouldDoCloudOperation(bool force, Engine::DateTime lastOperation, Engine::TimeSpan cooldown) const;
    Engine::Task<> RefreshLocalStorage(std::vector<FacebookProfile> profiles);

    SocialUserLocalStorage localStorage;
    std::optional<SocialUserCloudStorage> cloudStorage;
};
