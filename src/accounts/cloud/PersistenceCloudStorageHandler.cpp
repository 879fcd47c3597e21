/*
 * Fixes the path of a user's save once and passes transfers to CloudStorageHandler, adding
 * migration on download.
 */
#include "accounts/cloud/PersistenceCloudStorageHandler.h"

#include "accounts/cloud/CloudStorageHandler.h"
#include "persistence/GameSaveModel.h"
#include "persistence/migrations/GameSaveMigration.h"

// The header declares userId before filePath, so the path is built from the checked id. Root
// "user/" and id "abc" give "user/abc/CloudSave_abc".
PersistenceCloudStorageHandler::PersistenceCloudStorageHandler(std::string_view root, const std::string& newUserId)
    : userId(CloudStorageHandler::CheckedId(newUserId)), filePath(fmt::format("{0}{1}/CloudSave_{1}", root, userId)) {}

Engine::Task<CloudObjectMetadata>
PersistenceCloudStorageHandler::UploadSave(Engine::Data model, CloudMetadataChange::Entries customMetadata) const {
    return CloudStorageHandler::UploadJson(filePath, std::move(model), std::move(customMetadata));
}

Engine::Task<CloudObjectMetadata> PersistenceCloudStorageHandler::DownloadMetadata() const {
    return CloudStorageHandler::DownloadJsonMetadata(filePath);
}

Engine::Task<GameSaveModel> PersistenceCloudStorageHandler::Download(bool skipMigration) const {
    GameSaveModel model = co_await CloudStorageHandler::DownloadJson<GameSaveModel>(filePath);
    // Migrates before returning, so the caller does not see the older form. With skipMigration the
    // model comes back as it was stored.
    if (!skipMigration) {
        GameSaveMigration::Migrate(model);
    }
    co_return model;
}
