/*
 * Moves one user's save between the game and the cloud and keeps a mirror of the cloud's copy in
 * memory and in a file. Uploads and fetches first take a turn on one shared lock, then check
 * whether the operation is allowed, then transfer and refresh the mirror. The mirror's metadata
 * drives the upload cooldown and decides whether a fetch must download the whole save. A note in
 * the preferences outlives an upload that got no answer, and the next successful fetch settles it.
 */
#include "accounts/cloud/CloudPersistence.h"

#include "accounts/User.h"
#include "accounts/signin/FirebaseAuthHandler.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "foundation/routines/AsyncLock.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/migrations/GameSaveMigration.h"
#include "services/cloud/FirebaseManager.h"

namespace {

constexpr std::string_view OPERATION_FAIL_WARNING = "Failed to do cloud save operation. Reason: ";
constexpr std::string_view UPLOAD_FAIL_WARNING = "Failed to upload cloud save. Reason: ";

/// One for all users, since they share the mirror's file.
AsyncLock semaphore;

/// The loaded save's upload that has gone out and not been answered: whose it is, which save, and the clock that it
/// carries, which tells one upload of a save from another. The answer may never come, as when the game ends at once.
struct UnansweredUpload {
    static constexpr std::string_view Key = "CloudUploadUnanswered";

    void Describe(Engine::Fields& fields) {
        fields("user", user);
        fields("save", save);
        fields("clock", clock);
    }

    // All three must match. The same save uploaded again later carries another clock, so an older
    // note does not fit it.
    bool Is(const std::string& userId, const GameSaveModel& model) const {
        return user == userId && save == model.Id() && clock == model.gameSessionModel.gameClock.time;
    }

    // A note that cannot be read gives nullopt, which TakeUnansweredUpload() treats as no match
    // before it deletes the note.
    static std::optional<UnansweredUpload> Read() {
        try {
            return Engine::FromJson<UnansweredUpload>(Engine::Preferences::GetString(Key, "{}"), {.isStored = true});
        } catch (const Engine::DataError& error) {
            Engine::Log::Warning("The note of an unanswered upload is unreadable: {}", error.what());
            return std::nullopt;
        }
    }

    std::string user;
    std::string save;
    Engine::DateTime clock;
};

} // namespace

// An id that cannot be part of a path throws while userBucket is built, before anything is read or
// subscribed. The device id in customMetadata goes up with each save, and TakeUnansweredUpload()
// later recognises this device's own upload by it.
CloudPersistence::CloudPersistence(const std::string& userId, bool newIsAdmin)
    : userBucket(CLOUD_BUCKET_ROOT, userId),
      customMetadata{{std::string(GameSaveMetadata::DEVICE_ID_KEY), Engine::Device::UniqueId()},
                     {std::string(GameSaveMetadata::USER_ID_KEY), userId}},
      isAdmin(newIsAdmin) {
    ReadMirror();
    GameSession::OnGameSessionInitialized.Add(this, [this] { fetchedFromCloudDuringThisSession = false; });
    // The next session may have another save, or a new game, and it writes that before it can compare.
    ApplicationSession::OnReload.Add(this, [this] { saveConflictPending = true; });
}

// Without a mirror there is no cooldown. The time counts from the mirrored save's update, so a
// save just fetched from another device holds uploads back too. The absolute value matters when
// the device's clock is set back: a plain difference would be negative, thus below the cooldown,
// and would block uploads until the clock had caught up.
bool CloudPersistence::SaveUploadOnCooldown() const {
    return localCache && std::abs((Engine::DateTime::UtcNow() - localCache->Metadata().UpdatedTimeUtc()).ticks) <
                             UploadCooldown.ticks;
}

// Logs the first obstacle found and returns false. An administrator skips the platform sign-in and
// the comparison of ids, but not the checks for Firebase and Facebook. The ids are compared
// because this object can outlive its user's sign-in while a transfer waits for its turn.
bool CloudPersistence::ValidateBaseOperation() const {
    const FirebaseManager& firebase = ApplicationSession::Firebase();
    DevicePlatformAuthHandler& platformAuth = ApplicationSession::User().AuthHandler().PlatformAuth();
    if (!firebase.Available()) {
        Engine::Log::Warning("{}Dependency Status:{}", OPERATION_FAIL_WARNING,
                             Engine::EnumName(firebase.DependencyStatus()));
    } else if (!isAdmin && !platformAuth.Authenticated()) {
        Engine::Log::Warning("{}Platform Auth State:{}", OPERATION_FAIL_WARNING,
                             Engine::EnumName(platformAuth.State()));
    } else if (firebase.Auth().ConnectedPlatform() == SocialPlatform::Facebook) {
        Engine::Log::Info("{}No cloud save available for Facebook", OPERATION_FAIL_WARNING);
    } else if (!isAdmin && firebase.Auth().FirebaseId() != UserId()) {
        Engine::Log::Warning("{}The user has signed out", OPERATION_FAIL_WARNING);
    } else {
        return true;
    }
    return false;
}

// The cooldown refuses without a log line, and ignoreCooldown lifts it. No option lifts a pending
// conflict.
bool CloudPersistence::ValidateUploadOperation(CloudPersistenceUploadOptions options) const {
    if (!ValidateBaseOperation() || (!options.ignoreCooldown && SaveUploadOnCooldown())) {
        return false;
    }
    if (saveConflictPending) {
        Engine::Log::Warning("{}Cloud save conflict pending.", UPLOAD_FAIL_WARNING);
    }
    return !saveConflictPending;
}

Engine::Task<bool> CloudPersistence::UploadSaveAsync(CloudPersistenceUploadOptions options) {
    return SendCloudSave(nullptr, options);
}

Engine::Task<bool> CloudPersistence::OverwiteCloudSaveAsync(std::shared_ptr<GameSaveFile> save,
                                                            CloudPersistenceUploadOptions options) {
    // A null save must end here with false, since SendCloudSave() takes null to mean the loaded
    // save.
    co_return save&& co_await SendCloudSave(save, options);
}

Engine::Task<bool> CloudPersistence::SendCloudSave(std::shared_ptr<GameSaveFile> save,
                                                   CloudPersistenceUploadOptions options) {
    // User may drop its pointer while this coroutine is suspended, so the coroutine holds one of
    // its own.
    const auto pinned = shared_from_this();
    const AsyncLock::Turn turn = co_await semaphore.Acquire();
    if (!save) {
        save = Persistence::GameSaveFile();
    }
    // Checked only after the wait, because sign-in, conflict and cooldown may change during it. Of
    // two uploads queued together, the second finds the mirror that the first has just renewed and
    // stops at the cooldown, unless told to ignore it.
    if (!save || !ValidateUploadOperation(options)) {
        co_return false;
    }
    try {
        co_await Upload(save);
        Engine::Log::Info("Cloud save successfully uploaded");
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to upload cloud save. {}", error.what());
        co_return false;
    }
}

Engine::Task<> CloudPersistence::Upload(std::shared_ptr<GameSaveFile> save) {
    if (save == Persistence::GameSaveFile()) {
        // Stamped before the note and the snapshot are made, so both carry the same clock. With
        // different clocks the note would never match the uploaded save.
        save->Model().StampClock();
        UnansweredUpload note{UserId(), save->Model().Id(), save->Model().gameSessionModel.gameClock.time};
        // Written before the transfer starts, so that it is there if the game ends before the
        // answer comes.
        Engine::Preferences::SetString(UnansweredUpload::Key, Engine::ToJson(note));
    }
    // The loaded model can change while the upload is under way. The mirror is therefore read back
    // from this snapshot and matches what was sent, not what the model has become.
    const Engine::Data snapshot = Engine::WriteValue(save->Model());
    const CloudObjectMetadata metadata = co_await userBucket.UploadSave(snapshot, customMetadata);
    // Reached only when the upload was answered. If it throws, the note stays for the next fetch
    // to judge.
    Engine::Preferences::Delete(UnansweredUpload::Key);

    GameSaveModel uploaded;
    Engine::ReadValue(snapshot, uploaded, {.isStored = true});
    Mirror(std::move(uploaded), metadata);
    // The stamp lets a save go up unasked from now on, so one that was loaded meanwhile must not get it.
    if (save == Persistence::GameSaveFile()) {
        Persistence::WriteMetadata(metadata);
    } else {
        save->Metadata().Update(metadata);
    }
}

// Throws when the operation is not allowed or the storage fails, whereas null means that no cloud
// save is known. Callers must keep the two apart.
Engine::Task<std::shared_ptr<GameSaveFile>> CloudPersistence::GetLatestSaveAsync(bool forceFetch) {
    const auto pinned = shared_from_this();
    const AsyncLock::Turn turn = co_await semaphore.Acquire();
    if (!ValidateBaseOperation()) {
        throw Engine::InvalidOperation("The cloud save cannot be read now.");
    }
    if (forceFetch || !fetchedFromCloudDuringThisSession) {
        co_await RefreshCache();
    }
    co_return localCache ? localCache->Clone() : nullptr;
}

// Asks for the metadata first and downloads the save itself only when there is no mirror or its
// metadata conflicts with the cloud's.
Engine::Task<> CloudPersistence::RefreshCache() {
    CloudObjectMetadata metadata;
    try {
        metadata = co_await userBucket.DownloadMetadata();
    } catch (const CloudStorageError& error) {
        if (error.code != CloudStorageError::ObjectNotFound) {
            throw;
        }
        Engine::Log::Warning("Known Error handled: http code: {} Error: {}", error.httpStatus, error.what());
        // The fetched flag stays false here, so the next call asks the storage again.
        co_return;
    }
    const GameSaveMetadata incoming(metadata);
    if (!localCache || localCache->Metadata().ConflictsWithCloud(&incoming)) {
        Mirror(co_await userBucket.Download(false), metadata);
    }
    // Set only after the download, so a transfer that throws is tried again by the next call.
    fetchedFromCloudDuringThisSession = true;
    // Comes last because it compares the note with the mirror, which must first match the cloud.
    TakeUnansweredUpload(metadata);
}

void CloudPersistence::TakeUnansweredUpload(const CloudObjectMetadata& metadata) const {
    if (!Engine::Preferences::Has(UnansweredUpload::Key)) {
        return;
    }
    const std::optional<UnansweredUpload> note = UnansweredUpload::Read();
    const std::shared_ptr<GameSaveFile> local = Persistence::GameSaveFile();
    // The device's id, the save's and the clock that went with it: nothing else could have put this there.
    if (note && local && localCache && localCache->Metadata().DeviceId() == Engine::Device::UniqueId() &&
        note->Is(UserId(), localCache->Model()) && local->Model().Id() == note->save) {
        Engine::Log::Info("The cloud holds this save's last upload, whose answer never came: it counts as answered");
        Persistence::WriteMetadata(metadata);
    }
    // The note goes whether it matched or not, so it is judged once. It goes after the stamp is
    // written, so an end of the game in between leaves it to be judged again.
    Engine::Preferences::Delete(UnansweredUpload::Key);
}

void CloudPersistence::ReadMirror() {
    std::optional<GameSaveFile> mirror = PersistenceFileManager::Read<GameSaveFile>(LocalFilePath);
    // All users share one mirror file, so another user's save is left unused here. The file itself
    // stays until the next Mirror() overwrites it.
    if (mirror && mirror->Metadata().IsSyncedWith(UserId())) {
        // An older version may have written it, and the player may choose to go on from it.
        Engine::Guard("migrating the mirror of the cloud save", [&] {
            // The cache is assigned only after the migration, so a save whose migration throws
            // does not become the mirror.
            GameSaveMigration::Migrate(mirror->Model());
            localCache = std::make_shared<GameSaveFile>(std::move(*mirror));
        });
    }
}

void CloudPersistence::Mirror(GameSaveModel model, const CloudObjectMetadata& metadata) {
    localCache = std::make_shared<GameSaveFile>(std::move(model), GameSaveMetadata(metadata));
    PersistenceFileManager::WriteCache(LocalFilePath, *localCache);
}

void CloudPersistence::WipeCache() {
    WipeFileCache();
    localCache = nullptr;
    // Without the cache, what was fetched would read as "there is no cloud save".
    fetchedFromCloudDuringThisSession = false;
}

// Deletes the file alone. An existing CloudPersistence keeps its copy in memory, and its next
// Mirror() writes the file again.
void CloudPersistence::WipeFileCache() {
    PersistenceFileManager::Delete(LocalFilePath);
}
