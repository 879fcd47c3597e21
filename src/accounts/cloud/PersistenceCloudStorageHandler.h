#pragma once

#include "engine/core/Data.h"
#include "platform/accounts/CloudStorage.h"

class GameSaveModel;

/// The one object that holds a user's save model. The save's metadata travels as that object's own.
class PersistenceCloudStorageHandler {
public:
    /// Throws std::invalid_argument for an id that would lead elsewhere.
    PersistenceCloudStorageHandler(std::string_view root, const std::string& newUserId);

    const std::string& UserId() const { return userId; }
    const std::string& FilePath() const { return filePath; }

    Engine::Task<CloudObjectMetadata> UploadSave(Engine::Data model, CloudMetadataChange::Entries customMetadata) const;
    Engine::Task<CloudObjectMetadata> DownloadMetadata() const;
    Engine::Task<GameSaveModel> Download(bool skipMigration) const;

private:
    const std::string userId;
    const std::string filePath;
};
