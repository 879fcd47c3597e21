/*
 * Publishes the player's statistics as a JSON file under a path made from the social id, and reads
 * friends' files from the same kind of path. An upload carries both ids as metadata and lets its
 * errors reach the caller, while each download swallows its own, so that one missing friend does
 * not spoil the rest.
 */
#include "accounts/social/SocialUserCloudStorage.h"

#include "accounts/cloud/CloudStorageHandler.h"
#include "engine/core/Log.h"

namespace {

bool IsIgnoredEx(const std::exception& error) {
    const auto* storageError = dynamic_cast<const CloudStorageError*>(&error);
    // Not found means that the friend has published nothing, which is no error worth logging.
    return storageError && storageError->httpStatus == 404;
}

Engine::Routine Download(std::string socialId, std::optional<SocialUserStats>& stats) {
    try {
        stats = co_await CloudStorageHandler::DownloadJson<SocialUserStats>(
            SocialUserCloudStorage::GetUserCloudPath(socialId));
    } catch (const std::exception& error) {
        if (!IsIgnoredEx(error)) {
            Engine::Log::Error("Failed to fetch user: {}. Reason: {}", socialId, error.what());
        }
    }
}

// Parameters are taken by value, so that the coroutine holds its own copies while it waits.
Engine::Task<> Upload(std::string path, SocialUserStats stats, CloudMetadataChange::Entries customMetadata) {
    co_await CloudStorageHandler::UploadJson(path, Engine::WriteValue(stats), customMetadata);
    Engine::Log::Info("local user stats uploaded");
}

} // namespace

SocialUserCloudStorage::SocialUserCloudStorage(const std::string& firebaseId, const std::string& socialId)
    : customMetadata{{UID_KEY, firebaseId}, {SOCIAL_ID_KEY, socialId}} {
    if (firebaseId.empty()) {
        throw std::invalid_argument("Argument\u00A0is null or empty: firebaseId");
    }
    if (socialId.empty()) {
        throw std::invalid_argument("Argument is null or empty: socialId");
    }
    path = GetUserCloudPath(socialId);
}

std::string SocialUserCloudStorage::GetUserCloudPath(const std::string& socialId) {
    return CLOUD_BUCKET_ROOT + CloudStorageHandler::CheckedId(socialId);
}

Engine::Task<> SocialUserCloudStorage::UpdateLocalUser(const ISocialUser& localUser) const {
    return Upload(path, localUser.Stats(), customMetadata);
}

Engine::Task<std::vector<IncomingSocialUserStats>>
SocialUserCloudStorage::DownloadSocialUsersStats(std::vector<FacebookProfile> profiles) {
    // Sized once and never resized, because each running download holds a reference to its slot.
    std::vector<std::optional<SocialUserStats>> stats(profiles.size());
    // Owns the downloads, so that none outlives the list that it writes into.
    const Engine::Tracked scope;
    std::vector<Engine::RoutineHandle> downloads;
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        downloads.push_back(Engine::Spawn(scope, Download(profiles[index].id, stats[index])));
    }

    std::vector<IncomingSocialUserStats> incoming;
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        // The downloads are all started by now, so this only collects them in the order of
        // profiles. Of three friends whose second has no file, incoming gets the first and the
        // third.
        co_await downloads[index];
        if (stats[index]) {
            incoming.push_back({profiles[index], *stats[index]});
        }
    }
    Engine::Log::Info("{} friends stats downloaded", incoming.size());
    co_return incoming;
}
