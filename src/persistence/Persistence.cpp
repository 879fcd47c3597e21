/*
 * Keeps the one active save in memory, loads it on first use and writes it back to targetPath. The
 * getters go through ActiveModel, which calls Load when nothing is loaded, and hand out references
 * straight into the save. Flush, Overwrite and WriteMetadata write through WriteActive, so each
 * write carries the current game clock. Settings and the last user id live apart from the save, in
 * the preferences. All of this state is shared by the whole process until Unload resets it.
 */
#include "persistence/Persistence.h"

#include "accounts/User.h"
#include "accounts/cloud/CloudPersistence.h"
#include "app/ApplicationSession.h"
#include "app/GameSettingsModel.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "foundation/ScopedFlag.h"
#include "persistence/GameSaveFile.h"
#include "persistence/PersistenceFileManager.h"
#include "production/hangar/GameInfo.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr std::string_view SettingsKey = "Settings";
constexpr std::string_view UserIdKey = "UserId";
/// Versions before 1.12.0 kept the save itself in the preferences, under these keys.
constexpr std::string_view ApplicationKey = "Application";
constexpr std::string_view ObsoleteGameKey = "GameKey";

// Null until the first load or overwrite, and again after Delete or Unload. References from the
// getters last only as long as the save they came from.
std::shared_ptr<GameSaveFile> activeSave;
// The version reported by the last load. Flush updates the version in the model but not this one.
SemanticVersion loadedVersion;
std::string targetPath = Persistence::GameSaveFileName;
std::optional<GameSettingsModel> settingsCache;
bool isLoading = false;
// What the player has yet to be told about a save that was kept aside; TakeKeptSave hands it out
// once.
Persistence::KeptSave untoldKeptSave = Persistence::KeptSave::None;

void WipeObsoletePreferences() {
    // Either key is enough to clear the whole store, settings and user id included. With the keys
    // gone, later loads skip this.
    if (Engine::Preferences::Has(ApplicationKey) || Engine::Preferences::Has(ObsoleteGameKey)) {
        Engine::Preferences::DeleteAll();
        Engine::Preferences::Commit();
        Engine::Log::Info("Wiping game save. Support for versions prior to 1.12.0 was deprecated");
    }
}

GameSaveModel& ActiveModel(bool skipMigration = false) {
    if (!activeSave) {
        // skipMigration counts only when this call does the loading; a save that is already active
        // is returned as it is.
        Persistence::Load(skipMigration);
    }
    return activeSave->Model();
}

/// The save that the game runs on, with the clock as it stands now.
void WriteActive(GameSaveFile& save) {
    // The stamp is part of what gets written, so it has to come before the write.
    save.Model().StampClock();
    PersistenceFileManager::Write(targetPath, save);
}

GameSettingsModel ReadSettings() {
    try {
        // A missing entry reads as an empty object and so gives the defaults, just as unreadable
        // text does through the catch below.
        return Engine::FromJson<GameSettingsModel>(Engine::Preferences::GetString(SettingsKey, "{}"),
                                                   {.isStored = true});
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("The stored settings are unreadable, so the defaults apply: {}", error.what());
        return {};
    }
}

} // namespace

void Persistence::Load(bool skipMigration) {
    WipeObsoletePreferences();
    // While the file is loading, activeSave may still be null, so a getter called from inside the
    // load would start another one. This turns that endless recursion into an error.
    if (isLoading) {
        throw Engine::InvalidOperation("GameSaveFile is being loaded.");
    }
    const ScopedFlag loading(isLoading);
    auto [document, version, isFromNewerVersion] = PersistenceFileManager::Load(targetPath, skipMigration);
    loadedVersion = version;
    // A save that was kept aside, here or because no game could start on it, is told of at the new game that follows,
    // or at the next start if this one ends first.
    if (PersistenceFileManager::IsSetAsideUntold(targetPath)) {
        untoldKeptSave = KeptSave::Unusable;
    } else if (isFromNewerVersion) {
        untoldKeptSave = KeptSave::FromNewerVersion;
    }
    // No document means a new game, whose metadata names just this device. It stays in memory
    // until something writes it. The leading colons are needed because a method of this class is
    // also called GameSaveFile.
    activeSave = document
                     ? std::move(document)
                     : std::make_shared<::GameSaveFile>(GameSaveModel(), GameSaveMetadata(Engine::Device::UniqueId()));
}

void Persistence::RequireOpenable() {
    PersistenceFileManager::RequireOpenable(targetPath);
}

// Writes nothing, so changes since the last write are lost unless Flush runs first. An overridden
// path also falls back to the default.
void Persistence::Unload() {
    activeSave.reset();
    untoldKeptSave = KeptSave::None;
    loadedVersion = SemanticVersion::ZeroVersion;
    targetPath = GameSaveFileName;
    settingsCache.reset();
}

GameSessionModel& Persistence::GetGameSession(bool skipMigration) {
    return ActiveModel(skipMigration).gameSessionModel;
}

PlayerModel& Persistence::GetPlayer(bool skipMigration) {
    return ActiveModel(skipMigration).playerModel;
}

AnalyticsModel& Persistence::GetAnalytics(bool skipMigration) {
    return ActiveModel(skipMigration).analyticsModel;
}

GameInfoModel& Persistence::GetHangar(HangarId hangarId, bool skipMigration) {
    return ActiveModel(skipMigration).GetGameInfo(hangarId);
}

void Persistence::UpdateHangar(GameInfo& gameInfo) {
    UpdateHangar(gameInfo.Model());
}

void Persistence::UpdateHangar(const GameInfoModel& model) {
    ActiveModel().UpdateGameInfo(model);
}

void Persistence::UpdateAnalytics(const Analytics& analytics) {
    ActiveModel().analyticsModel = analytics.Model();
}

// The local file is written before the upload starts. The user is asked for only once the
// application session has started, and forceUpload merely skips the upload's cooldown. Preferences
// are committed even when no save is active.
void Persistence::Flush(bool forceUpload) {
    if (activeSave) {
        activeSave->Model().SetVersionProperty(ApplicationSession::Version());
        WriteActive(*activeSave);
        if (const auto cloud =
                ApplicationSession::IsStarted() ? ApplicationSession::User().CloudPersistence() : nullptr) {
            cloud->StartUpload({.ignoreCooldown = forceUpload});
        }
    }
    Engine::Preferences::Commit();
}

void Persistence::Overwrite(std::shared_ptr<::GameSaveFile> gameSaveFile) {
    if (!gameSaveFile) {
        Engine::Log::Exception("Persistence::Overwrite", std::invalid_argument("gameSaveFile"));
        return;
    }
    // A save from another device goes on from its own clock where that stands ahead, so that its timers keep what they
    // had left; its first write here then notes this clock.
    gameSaveFile->Model().AdoptClock();
    // The write comes before the swap: if it throws, the previous save stays active.
    WriteActive(*gameSaveFile);
    activeSave = std::move(gameSaveFile);
    // Whatever was kept aside, this is the save that the player has chosen, or has back.
    untoldKeptSave = KeptSave::None;
    PersistenceFileManager::ToldOfSetAside(targetPath);
}

void Persistence::Delete() {
    // The path stays the same, and the next getter goes through Load again.
    PersistenceFileManager::Delete(targetPath);
    activeSave.reset();
}

// Notes the cloud's state in the local file and starts no upload. Without an active save there is
// nothing to note it in.
void Persistence::WriteMetadata(const CloudObjectMetadata& metadata) {
    if (activeSave) {
        activeSave->Metadata().Update(metadata);
        WriteActive(*activeSave);
    }
}

Persistence::KeptSave Persistence::TakeKeptSave() {
    // Clears only the note in memory. The lasting one goes with KeptSaveTold, so if the game ends
    // between the two calls, the next load reports the save again.
    return std::exchange(untoldKeptSave, KeptSave::None);
}

void Persistence::KeptSaveTold() {
    PersistenceFileManager::ToldOfSetAside(targetPath);
}

std::shared_ptr<GameSaveFile> Persistence::GameSaveFile() {
    return activeSave;
}

const GameSaveMetadata* Persistence::LocalMeta() {
    // Points into the active save, so it must not be kept beyond that save's life.
    return activeSave ? &activeSave->Metadata() : nullptr;
}

const SemanticVersion& Persistence::LoadedVersion() {
    if (!activeSave) {
        // Only logs: the caller still gets the last known version.
        Engine::Log::Error("Failed to get loaded version. Reason: no game file loaded");
    }
    return loadedVersion;
}

const std::string& Persistence::TargetPath() {
    return targetPath;
}

void Persistence::OverrideGameSavePath(std::string fileName) {
    // An empty name restores the default. A save already in memory is not reloaded, and its next
    // write goes to the new path.
    targetPath = fileName.empty() ? GameSaveFileName : std::move(fileName);
}

GameSettingsModel& Persistence::LoadSettings() {
    // Reads the preferences once; later calls return the same object, which lives until Unload.
    return settingsCache ? *settingsCache : settingsCache.emplace(ReadSettings());
}

void Persistence::UpdateSettings(const GameSettingsModel& settings) {
    Engine::Preferences::SetString(SettingsKey, Engine::ToJson(settings));
}

void Persistence::UpdateLastUsedUserId(std::string userId) {
    Engine::Preferences::SetString(UserIdKey, std::move(userId));
}

std::string Persistence::GetLastKnownUserId() {
    // Calls from other threads get an empty id and a log entry instead of a read of the
    // preferences.
    if (!Engine::Worker::IsMainThread()) {
        Engine::Log::Error("GetKnownUserId can only be called from the main thread");
        return {};
    }
    return Engine::Preferences::GetString(UserIdKey);
}
