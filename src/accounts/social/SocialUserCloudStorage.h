#pragma once

#include "accounts/social/SocialUser.h"
#include "platform/accounts/CloudStorage.h"

/// The statistics that players publish in the cloud, each under their id with the social network.
class SocialUserCloudStorage {
public:
    static constexpr const char* CLOUD_BUCKET_ROOT = "socialUser/";
    static constexpr const char* UID_KEY = "uid";
    static constexpr const char* SOCIAL_ID_KEY = "socialId";

    /// These two throw std::invalid_argument for an id that is empty or would lead elsewhere.
    SocialUserCloudStorage(const std::string& firebaseId, const std::string& socialId);
    static std::string GetUserCloudPath(const std::string& socialId);

    /// Takes the statistics as they are now, and does not need this object from then on.
    Engine::Task<> UpdateLocalUser(const ISocialUser& localUser) const;
    /// All at once. Whoever has published nothing, or cannot be fetched, is left out.
    static Engine::Task<std::vector<IncomingSocialUserStats>>
    DownloadSocialUsersStats(std::vector<FacebookProfile> profiles);

private:
    CloudMetadataChange::Entries customMetadata;
    std::string path;
};
