#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Task.h"
#include "foundation/SemanticVersion.h"

#include <filesystem>
#include <system_error>

class GameSaveFile;

/// The files of the save folder, named relative to it. Writes, copies and deletions are queued on the one background
/// thread, so they happen in the order asked for and never hold up a frame; a read waits up to 3 s for that queue
/// first. Whenever the process or the power stops, a file has its old contents or its new ones. Failures are logged,
/// and each write of a save that fails is announced with its reason.
class PersistenceFileManager {
public:
    static constexpr const char* TEMP_EXTENSION = ".tmp";
    static constexpr const char* GZIP_EXTENSION = ".gzip";

    struct LoadedSave {
        /// Null when there is no usable save.
        std::shared_ptr<GameSaveFile> document;
        /// The version before migration.
        SemanticVersion loadedVersion;
        /// A newer version wrote it, and a copy of the file as it was is kept under a backup name, since what this
        /// version does not know will be gone from the file once it is written. Until the copy can be made, the file
        /// is not written over, and this stays false.
        bool isFromNewerVersion = false;
    };

    /// Why a write failed, in the terms of what the player can do about it.
    enum class WriteFailure {
        /// No room is left.
        DiskFull,
        /// The folder refuses to be written, as a read-only one does.
        Refused,
        /// The file would be larger than the process may write.
        TooLarge,
        /// Something else holds the name of the folder or of a file in it: a plain file, a folder, a dangling link.
        InTheWay,
        /// The folder's path is longer than the system takes.
        PathTooLong,
        /// The device itself failed, or the reason is unknown.
        DeviceError,
    };

    /// Raised on the main thread after each write that failed, with its reason.
    inline static Engine::Event<WriteFailure> OnWriteFailed;
    /// Raised on the main thread after each write of a save that was read through a link which leads elsewhere since,
    /// with the link and the file that it was read from: that file alone is written.
    inline static Engine::Event<const std::string&, const std::string&> OnLinkLeadsElsewhere;
    /// Raised on the main thread when a write found, where it would write a save, a file that the game had neither read
    /// nor written, as another device's save that a sync tool puts in place of this one: with where it was and where
    /// it is kept now, untouched, before the game writes its own. Also at a load, for one that was kept before a game
    /// that ended was done telling of it.
    inline static Engine::Event<const std::string&, const std::string&> OnSaveArrived;

    PersistenceFileManager() = delete;

    /// Reads a save, or else the temporary file of an interrupted write, and migrates it. A save whose contents cannot
    /// be read or migrated, or is too old, is moved to a backup name; one of a newer version is copied to one. For as
    /// long as either fails, nothing is written over it: each write tries the move or the copy again first. A save
    /// read through a link to a plain file is written to that file, and the link kept.
    /// Throws a StartRefusal, and leaves every file as it was, when either file is there but cannot be opened or read
    /// (no permission, a failing device): that says nothing of what it holds.
    /// The file that it is read from is locked for this process until another takes its place, through a write.
    static LoadedSave Load(const std::string& file, bool skipMigration);

    /// Throws a StartRefusal when the save, or the temporary file that would take the place of one that is missing or
    /// holds no model, is there but cannot be opened or read, or when another copy of the game holds the file that the
    /// save is or leads to. The rest of what they hold is left to the load.
    static void RequireOpenable(const std::string& file);

    /// Nothing when the file is missing or does not hold such a record. A ".gzip" file is decompressed. Writes that
    /// still wait after 3 s are not waited for.
    template <class T>
    static std::optional<T> Read(const std::string& file) {
        return ReadRecord<T>(file, false);
    }

    /// Stores the record as it is now. Turning it into text is left to the background thread.
    template <class T>
    static void Write(const std::string& file, T& record) {
        QueueWrite(file, [data = Engine::WriteValue(record)] { return data.ToJson(); }, Kind::Save);
    }

    /// The same, for a cache of what is kept elsewhere, as the cloud keeps its save. A failure to write it costs no
    /// progress, so it is only logged: the player's save is written all the same, and is told of on its own.
    template <class T>
    static void WriteCache(const std::string& file, T& record) {
        QueueWrite(file, [data = Engine::WriteValue(record)] { return data.ToJson(); }, Kind::Cache);
    }

    /// Waits for the latest write of the file that was asked for so far, and says whether it reached the disk.
    static Engine::Task<bool> WasWritten(const std::string& file);

    static void WriteAllText(const std::string& file, std::string text);
    /// Also removes the temporary file, which would otherwise come back as the save.
    static void Delete(const std::string& file);
    static void Copy(const std::string& file, const std::string& destinationFile, bool overwrite);
    /// Moves a file to an unused backup name, and says whether its own name is free now.
    static bool SetAside(const std::string& file);
    /// Whether the file went to a backup name, in this run or in one that ended before the player was told.
    static bool IsSetAsideUntold(const std::string& file);
    static void ToldOfSetAside(const std::string& file);
    /// The player has read of the file that arrived in place of the save and was kept: no later start tells of it.
    static void ToldOfArrival(const std::string& file, const std::string& kept);
    static bool Exists(const std::string& file);

    static std::filesystem::path DefaultDirectory();
    static std::filesystem::path GetFullPath(const std::string& file);
    static bool IsDiskFull(const std::system_error& error);
    static bool IsRefused(const std::system_error& error);
    static WriteFailure FailureOf(const std::exception& error);

    /// For testers: a cloud save that was put into the folder by hand, under a name with "CloudSave_" in it.
    static std::shared_ptr<GameSaveFile> GetDebugCloudSave();

private:
    enum class Kind { Save, Cache };

    /// Refusing, it throws a StartRefusal when the file is there but cannot be opened or read. Given a function, it
    /// shows it what the file held, before that is parsed.
    template <class T>
    static std::optional<T> ReadRecord(const std::string& file, bool refusesUnopenable,
                                       const std::function<void(std::string_view)>& held = {}) {
        std::optional<T> record(std::in_place);
        const bool wasRead = ReadData(
            file, [&](const Engine::Data& data) { Engine::ReadValue(data, *record, {.isStored = true}); },
            refusesUnopenable, held);
        return wasRead ? std::move(record) : std::nullopt;
    }
    static bool ReadData(const std::string& file, const std::function<void(const Engine::Data&)>& parse,
                         bool refusesUnopenable, const std::function<void(std::string_view)>& held);
    /// Puts the document read from the temporary file in the save's place.
    static std::optional<GameSaveFile> ReadFromTempFile(const std::string& file, std::optional<GameSaveFile> document);
    static void QueueWrite(const std::string& file, std::function<std::string()> contents, Kind kind);
};
