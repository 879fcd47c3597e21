#pragma once

#include "accounts/cloud/PersistenceCloudStorageHandler.h"
#include "app/CloudSaveCheck.h"
#include "gamedata/Settings.h"

struct CloudPersistenceUploadOptions {
    bool ignoreCooldown = false;
    /// Uploads have no such minimum at present.
    bool ignoreMinimumRockets = false;
};

/// The cloud save of one signed-in user. It lets one transfer run at a time, paces uploads, and mirrors the last cloud
/// save that this device has seen. Nothing goes up after a sign-in or a reload until the session has found that
/// nothing in the cloud would be lost, or the player has chosen. It must be shared-owned: a transfer keeps it alive.
class CloudPersistence final : public ICloudSave,
                               public Engine::Tracked,
                               public std::enable_shared_from_this<CloudPersistence> {
public:
    static constexpr std::string_view CLOUD_BUCKET_ROOT = "user/";
    static constexpr const char* LocalFilePath = "Cloud/CloudSave.json";
    static constexpr Engine::TimeSpan UploadCooldown{
        static_cast<std::int64_t>(Settings::FirebaseSettings::CLOUD_UPLOAD_COOLDOWN) *
        Engine::TimeSpan::TicksPerSecond};

    /// An administrator needs no sign-in with the games service.
    CloudPersistence(const std::string& userId, bool newIsAdmin);

    std::string UserId() const override { return userBucket.UserId(); }
    bool SaveConflictPending() const { return saveConflictPending; }
    void SetSaveConflictPending(bool isPending) override { saveConflictPending = isPending; }
    bool SaveUploadOnCooldown() const;

    /// These say whether the save went up. A failure is logged, and the next save tries again.
    Engine::Task<bool> UploadSaveAsync(CloudPersistenceUploadOptions options);
    Engine::Task<bool> OverwiteCloudSaveAsync(std::shared_ptr<GameSaveFile> save,
                                              CloudPersistenceUploadOptions options);
    void StartUpload(CloudPersistenceUploadOptions options) { Engine::Spawn(*this, UploadSaveAsync(options)); }

    /// A copy of its own for each caller. Unless forced, it asks the storage once in each game session.
    Engine::Task<std::shared_ptr<GameSaveFile>> GetLatestSaveAsync(bool forceFetch) override;

    void WipeCache();
    static void WipeFileCache();

private:
    bool ValidateBaseOperation() const;
    bool ValidateUploadOperation(CloudPersistenceUploadOptions options) const;
    /// Without a save, the one that is loaded when its turn comes.
    Engine::Task<bool> SendCloudSave(std::shared_ptr<GameSaveFile> save, CloudPersistenceUploadOptions options);
    Engine::Task<> Upload(std::shared_ptr<GameSaveFile> save);
    Engine::Task<> RefreshCache();
    /// Where the mirror holds the very save of this device's last upload, whose answer a quit or the end of the game
    /// cut off, the loaded save takes the mirror's stamp as that answer.
    void TakeUnansweredUpload(const CloudObjectMetadata& metadata) const;
    void ReadMirror();
    void Mirror(GameSaveModel model, const CloudObjectMetadata& metadata);

    const PersistenceCloudStorageHandler userBucket;
    const CloudMetadataChange::Entries customMetadata;
    const bool isAdmin;
    bool saveConflictPending = true;
    bool fetchedFromCloudDuringThisSession = false;
    std::shared_ptr<GameSaveFile> localCache;
};
