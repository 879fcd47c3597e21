/*
 * Resolves a path to a storage reference, kept for reuse, and runs the transfer on it.
 * Initialize() must come first, and after Dispose() requests throw again.
 */
#include "accounts/cloud/FirebaseCloudStorage.h"

#include "engine/core/Errors.h"
#include "platform/Platform.h"
#include "platform/accounts/WebClient.h"

void FirebaseCloudStorage::Initialize() {
    storage = &Platform::Get<ICloudStorage>();
}

IStorageReference& FirebaseCloudStorage::GetStorageReference(const std::string& path) {
    // Holds for an empty path as well as for one of blanks only.
    if (path.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw std::invalid_argument("Invalid filepath");
    }
    // Tested before the cache is searched, so a path used earlier is refused too once the storage
    // is gone.
    if (!storage) {
        throw Engine::InvalidOperation("The cloud storage is not available.");
    }
    // The lookup inserts a null entry for a new path. If Child() throws, that entry stays null and
    // the next call tries again.
    std::shared_ptr<IStorageReference>& reference = storageFilesCache[path];
    if (!reference) {
        reference = storage->Child(path);
    }
    return *reference;
}

Engine::Task<CloudObjectMetadata> FirebaseCloudStorage::PutBytesAsync(std::string cloudPath, std::string bytes,
                                                                      CloudMetadataChange change) {
    co_return co_await GetStorageReference(cloudPath).PutBytesAsync(std::move(bytes), std::move(change));
}

Engine::Task<std::string> FirebaseCloudStorage::GetBytesAsync(std::string cloudPath) {
    const std::string url = co_await GetStorageReference(cloudPath).GetDownloadUrlAsync();
    co_return co_await Platform::Get<IWebClient>().GetAsync(url);
}

Engine::Task<CloudObjectMetadata> FirebaseCloudStorage::GetMetadataAsync(std::string cloudPath) {
    co_return co_await GetStorageReference(cloudPath).GetMetadataAsync();
}
