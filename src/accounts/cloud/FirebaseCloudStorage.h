#pragma once

#include "platform/accounts/CloudStorage.h"

#include <map>

/// The client of the cloud storage: bytes and metadata by path. It catches nothing.
class FirebaseCloudStorage {
public:
    void Initialize();
    void Dispose() { storage = nullptr; }

    /// Throws std::invalid_argument for a blank path.
    IStorageReference& GetStorageReference(const std::string& path);

    Engine::Task<CloudObjectMetadata> PutBytesAsync(std::string cloudPath, std::string bytes,
                                                    CloudMetadataChange change);
    Engine::Task<std::string> GetBytesAsync(std::string cloudPath);
    Engine::Task<CloudObjectMetadata> GetMetadataAsync(std::string cloudPath);

private:
    ICloudStorage* storage = nullptr;
    std::map<std::string, std::shared_ptr<IStorageReference>> storageFilesCache;
};
