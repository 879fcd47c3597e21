#include "persistence/PersistenceFileManager.h"

#include "app/ApplicationSession.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Gzip.h"
#include "engine/system/Launch.h"
#include "persistence/GameSaveFile.h"
#include "persistence/migrations/GameSaveMigration.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Path = std::filesystem::path;

/// The unusable saves that could not be moved out of the way yet, with the word that their backup names carry. Each is
/// moved before it is written over.
std::map<Path, std::string> filesToKeep;
/// Those that were, until the player has been told.
std::set<Path> filesSetAside;
/// The saves that were read through a link to a plain file, with the file that they were read from. Their writes go
/// there alone, so that the link stays, and a link that leads elsewhere since is not written through.
std::map<Path, Path> linkedSaves;

constexpr std::string_view UnreadableLabel = "unreadable";

void ForgetSetAside(const Path& path) {
    filesSetAside.erase(path);
    Engine::ForgetUntoldBackup(path);
}

/// Frees a save's name without losing what it holds: a later version, or a person, may still make sense of it. Nothing
/// when the name is free.
std::optional<PersistenceFileManager::WriteFailure> MoveToBackup(const Path& path, std::string_view label) {
    try {
        if (Engine::Files().Exists(path)) {
            // Where its note cannot be written, a game that ended before the message would leave it untold.
            const Path backup = Engine::KeepAside(path, label);
            Engine::Log::Warning("The save was kept as {}", backup.string());
            filesSetAside.insert(path);
            linkedSaves.erase(path);
        }
        filesToKeep.erase(path);
        return std::nullopt;
    } catch (const std::exception& error) {
        Engine::Log::Error("The save {} could not be moved, so it is not written over: {}", path.string(),
                           error.what());
        filesToKeep.insert_or_assign(path, std::string(label));
        return PersistenceFileManager::FailureOf(error);
    }
}

/// For each save, the lock of the file that it was loaded from, and then of each that took its place, so that no other
/// copy of the game plays the same file from another data folder, as through a link. A write locks its new file before
/// it takes the save's name, so the lock never lapses. None (-1) where nothing was there to lock.
std::map<Path, int> fileLocks;
std::mutex fileLocksMutex;

/// A descriptor that holds a plain file for this process alone. Nothing where that fails; `isInUse` says whether it is
/// because another process holds it.
std::optional<int> LockFile(const Path& file, bool& isInUse) {
    isInUse = false;
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        isInUse = S_ISREG(status.st_mode) && errno == EWOULDBLOCK;
        close(descriptor);
        return std::nullopt;
    }
    return descriptor;
}

bool IsOpenOn(int descriptor, const Path& file) {
    struct stat held{};
    struct stat named{};
    return descriptor >= 0 && fstat(descriptor, &held) == 0 && stat(file.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// One save is played at a time, so the lock of any other is let go. Call it with the mutex held.
void KeepLock(const Path& save, int descriptor) {
    for (auto held = fileLocks.begin(); held != fileLocks.end();) {
        if (held->second >= 0 && held->second != descriptor) {
            close(held->second);
        }
        held = held->first == save ? std::next(held) : fileLocks.erase(held);
    }
    fileLocks.insert_or_assign(save, descriptor);
}

/// Where a save that is a link to a plain file is written: its target, so that the link stays. Anything else under
/// the save's name is replaced.
Path WrittenPath(const Path& path, bool followsLink) {
    return followsLink ? Engine::LinkedFile(path).value_or(path) : path;
}

/// Locks the file that the save is read from. Throws a StartRefusal, or refusing nothing logs, when another copy holds
/// it.
void LockLoadedFile(const Path& save, bool refuses) {
    const Path file = WrittenPath(save, true);
    const std::scoped_lock guard(fileLocksMutex);
    if (const auto held = fileLocks.find(save); held != fileLocks.end() && IsOpenOn(held->second, file)) {
        return;
    }
    bool isInUse = false;
    const std::optional<int> descriptor = LockFile(file, isInUse);
    if (isInUse) {
        const Engine::StartRefusal refusal =
            file == save ? Engine::StartRefusal(
                               fmt::format("Another copy is already running on the saved game {}", file.string()),
                               "save_in_use_description", {file.string()})
                         : Engine::StartRefusal(fmt::format("Another copy is already running on the saved game {}, "
                                                            "where {} leads",
                                                            file.string(), save.string()),
                                                "linked_save_in_use_description", {file.string(), save.string()});
        if (refuses) {
            throw refusal;
        }
        Engine::Log::Error("{}", refusal.what());
        return;
    }
    KeepLock(save, descriptor.value_or(-1));
}

/// What the start says of a save that is there but cannot be opened or read: it names the file and the cause.
Engine::StartRefusal UnopenableSave(const Path& path, const std::exception& error) {
    const std::string reason = dynamic_cast<const std::system_error&>(error).code().message();
    return Engine::StartRefusal(fmt::format("The saved game {} cannot be opened: {}. It is left as it is. Let the game "
                                            "read it, then start the game again.",
                                            path.string(), reason),
                                "save_unopenable_description", {path.string(), reason});
}

/// A copy of a newer version's save, as it was, under a backup name: writing the save back would leave out all that
/// this version does not know. Until the copy is made, the save is not written over.
struct KeptCopy {
    Path source;
    Path path;
    SemanticVersion version;
    /// Only the background thread touches it once a write waits for the copy.
    bool isMade = false;

    /// Throws when the copy cannot be made.
    void Make() {
        if (isMade) {
            return;
        }
        const std::optional<std::string> bytes = Engine::Files().Read(source);
        if (!bytes) {
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), source.string());
        }
        const Path backup = Engine::UnusedName(path, fmt::format("version-{}", version));
        Engine::Files().WriteAtomically(backup, *bytes);
        Engine::Log::Warning("The save of version {} was copied to {}", version, backup.string());
        isMade = true;
    }
};

/// The newer versions' saves whose copies could not be made yet; each write of one tries again first.
std::map<Path, std::shared_ptr<KeptCopy>> copiesToMake;

/// Whether each file's latest write has succeeded. Only the background thread touches the flags.
std::map<Path, std::shared_ptr<bool>> latestWrites;

struct WriteResult {
    std::optional<PersistenceFileManager::WriteFailure> failure;
    /// The file that the save was loaded from through a link, where the link leads elsewhere now.
    std::optional<Path> linkLeftFrom;
};

/// Writes a file, and where its lock is kept, locks what takes its place.
void WriteLocked(const Path& save, const Path& file, std::string_view bytes) {
    {
        const std::scoped_lock guard(fileLocksMutex);
        if (!fileLocks.contains(save)) {
            Engine::Files().WriteAtomically(file, bytes);
            return;
        }
    }
    std::optional<int> next;
    try {
        Engine::Files().WriteAtomically(file, bytes, [&next](const Path& temporary) {
            bool isInUse = false;
            next = LockFile(temporary, isInUse);
        });
    } catch (const std::exception&) {
        if (next) {
            close(*next);
        }
        throw;
    }
    const std::scoped_lock guard(fileLocksMutex);
    KeepLock(save, next.value_or(-1));
}

/// Runs on the background thread. A save that was read through a link is written to the file that it was read from:
/// should the link lead elsewhere since, nothing is written through it, and the player hears where the game saves.
WriteResult WriteFile(const Path& path, const std::optional<Path>& loadedFrom,
                      const std::function<std::string()>& contents, const std::shared_ptr<KeptCopy>& copy,
                      bool& succeeded) {
    WriteResult result;
    try {
        if (copy) {
            copy->Make();
        }
        if (loadedFrom && Engine::LeadsTo(path) != *loadedFrom) {
            Engine::Log::Warning("{} no longer leads to {}, where the save was read from and goes on being written",
                                 path.string(), loadedFrom->string());
            result.linkLeftFrom = loadedFrom;
        }
        WriteLocked(path, loadedFrom.value_or(path), contents());
        succeeded = true;
    } catch (const std::exception& error) {
        Engine::Log::Exception("Writing " + path.string(), error);
        result.failure = PersistenceFileManager::FailureOf(error);
    }
    return result;
}

/// Runs on the background thread.
void WriteCacheFile(const Path& path, const std::function<std::string()>& contents, bool& succeeded) {
    try {
        Engine::Files().WriteAtomically(path, contents());
        succeeded = true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The cache {} could not be written: {}", path.string(), error.what());
    }
}

/// The player hears of every write that failed, so as to mend what they can.
Engine::Routine ReportFailure(Path save, Engine::Task<WriteResult> write) {
    const WriteResult result = co_await write;
    if (result.linkLeftFrom) {
        PersistenceFileManager::OnLinkLeadsElsewhere.Raise(save.string(), result.linkLeftFrom->string());
    }
    if (result.failure) {
        PersistenceFileManager::OnWriteFailed.Raise(*result.failure);
    }
}

} // namespace

PersistenceFileManager::LoadedSave PersistenceFileManager::Load(const std::string& file, bool skipMigration) {
    const Path path = GetFullPath(file);
    std::optional<GameSaveFile> document = ReadRecord<GameSaveFile>(file, true);
    Path source = path;
    copiesToMake.erase(path);
    linkedSaves.erase(path);
    if (document) {
        filesToKeep.erase(path);
        if (std::error_code error; std::filesystem::is_symlink(path, error)) {
            linkedSaves.insert_or_assign(path, WrittenPath(path, true));
        }
    } else {
        // Both are read before either is moved, so that a refusal leaves the folder as it was.
        std::optional<GameSaveFile> recovered = ReadRecord<GameSaveFile>(file + TEMP_EXTENSION, true);
        const bool wasUntold = filesSetAside.contains(path) || Engine::UntoldBackup(path);
        SetAside(file);
        document = ReadFromTempFile(file, std::move(recovered));
        if (filesToKeep.contains(path) || !Engine::Files().Exists(path)) {
            source = GetFullPath(file + TEMP_EXTENSION);
        }
        // The temporary file has taken the place of what was kept, so nothing is lost that the player must hear of.
        if (document && !wasUntold) {
            ForgetSetAside(path);
        }
    }

    LockLoadedFile(path, false);

    LoadedSave loaded{nullptr, ApplicationSession::Version()};
    if (!document) {
        return loaded;
    }
    const SemanticVersion writtenBy = document->Model().VersionProperty();
    try {
        if (!skipMigration) {
            loaded.loadedVersion = GameSaveMigration::Migrate(document->Model());
        }
        if (loaded.loadedVersion == SemanticVersion::ZeroVersion) {
            // This is a new game now, which must not go up over the cloud save on the strength of the old one's stamp.
            document->Metadata() = GameSaveMetadata(Engine::Device::UniqueId());
        }
        loaded.document = std::make_shared<GameSaveFile>(std::move(*document));
    } catch (const SaveTooOldException& error) {
        Engine::Log::Warning("{}", error.what());
        SetAside(file);
        return loaded;
    } catch (const std::exception& error) {
        Engine::Log::Exception("Migrating " + file, error);
        SetAside(file);
        return loaded;
    }
    if (writtenBy > ApplicationSession::Version()) {
        auto copy = std::make_shared<KeptCopy>(KeptCopy{.source = source, .path = path, .version = writtenBy});
        try {
            copy->Make();
            loaded.isFromNewerVersion = true;
        } catch (const std::exception& error) {
            Engine::Log::Error("The save of version {} could not be copied, so it is not written over: {}", writtenBy,
                               error.what());
            copiesToMake.insert_or_assign(path, std::move(copy));
        }
    }
    return loaded;
}

std::optional<GameSaveFile> PersistenceFileManager::ReadFromTempFile(const std::string& file,
                                                                     std::optional<GameSaveFile> document) {
    const Path path = GetFullPath(file);
    if (!document || filesToKeep.contains(path)) {
        return document;
    }
    try {
        const Path temporary = GetFullPath(file + TEMP_EXTENSION);
        Engine::Files().Sync(temporary);
        Engine::Files().Rename(temporary, path);
        Engine::Files().Sync(path.parent_path());
        Engine::Log::Info("Recovered game save from tmp file!");
    } catch (const std::exception& error) {
        Engine::Log::Exception("Exception while reading from temp file. Path=" + file, error);
    }
    return document;
}

void PersistenceFileManager::RequireOpenable(const std::string& file) {
    Engine::Worker::Drain();
    LockLoadedFile(GetFullPath(file), true);
    // The temporary file counts only where the save does not; the load will tell the rest of what either holds.
    for (const Path& path : {GetFullPath(file), GetFullPath(file + TEMP_EXTENSION)}) {
        try {
            const std::optional<std::string> bytes = Engine::Files().Read(path);
            if (bytes && Engine::Data::FromJson(*bytes).Find("model")) {
                return;
            }
        } catch (const std::exception& error) {
            if (Engine::IsUnopenable(error)) {
                throw UnopenableSave(path, error);
            }
        }
    }
}

bool PersistenceFileManager::ReadData(const std::string& file, const std::function<void(const Engine::Data&)>& parse,
                                      bool refusesUnopenable) {
    const Path path = GetFullPath(file);
    // A file is replaced in one step, so what a read finds while a write hangs is whole, only older.
    if (constexpr std::chrono::seconds ReadWaitLimit{3}; !Engine::Worker::Drain(ReadWaitLimit)) {
        Engine::Log::Warning("The writes before reading {} have taken {} s, so it is read as it is now", file,
                             ReadWaitLimit.count());
    }
    try {
        const std::optional<std::string> bytes = Engine::Files().Read(path);
        if (!bytes) {
            return false;
        }
        const bool isCompressed = path.extension() == GZIP_EXTENSION;
        const Engine::Data data =
            Engine::Data::FromStoredJson(isCompressed ? Engine::Gzip::Decompress(*bytes) : *bytes);
        if (!data.IsMap()) {
            throw Engine::DataError("The file holds no record.");
        }
        parse(data);
        return true;
    } catch (const std::exception& error) {
        if (refusesUnopenable && Engine::IsUnopenable(error)) {
            throw UnopenableSave(path, error);
        }
        Engine::Log::Error("Failed to read {}: {}", file, error.what());
        return false;
    }
}

Engine::Task<bool> PersistenceFileManager::WasWritten(const std::string& file) {
    return Engine::Worker::Run([succeeded = latestWrites[GetFullPath(file)]] { return succeeded && *succeeded; });
}

void PersistenceFileManager::WriteAllText(const std::string& file, std::string text) {
    QueueWrite(file, [text = std::move(text)] { return text; }, Kind::Save);
}

void PersistenceFileManager::QueueWrite(const std::string& file, std::function<std::string()> contents, Kind kind) {
    const Path path = GetFullPath(file);
    const auto succeeded = latestWrites[path] = std::make_shared<bool>(false);
    if (kind == Kind::Cache) {
        Engine::Worker::Post(
            [path, succeeded, contents = std::move(contents)] { WriteCacheFile(path, contents, *succeeded); });
        return;
    }
    if (const auto kept = filesToKeep.find(path); kept != filesToKeep.end()) {
        if (const auto failure = MoveToBackup(path, std::string(kept->second))) {
            OnWriteFailed.Raise(*failure);
            return;
        }
    }
    const auto copy = copiesToMake.contains(path) ? copiesToMake.at(path) : nullptr;
    const auto linked = linkedSaves.find(path);
    auto write = [path, loadedFrom = linked == linkedSaves.end() ? std::nullopt : std::optional(linked->second),
                  succeeded, copy,
                  contents = std::move(contents)] { return WriteFile(path, loadedFrom, contents, copy, *succeeded); };
    Engine::Spawn(Engine::Process(), ReportFailure(path, Engine::Worker::Run(std::move(write))));
}

void PersistenceFileManager::Delete(const std::string& file) {
    filesToKeep.erase(GetFullPath(file));
    copiesToMake.erase(GetFullPath(file));
    linkedSaves.erase(GetFullPath(file));
    Engine::Worker::Post([path = GetFullPath(file), temporary = GetFullPath(file + TEMP_EXTENSION)] {
        Engine::Files().Remove(temporary);
        Engine::Files().Remove(path);
    });
}

void PersistenceFileManager::Copy(const std::string& file, const std::string& destinationFile, bool overwrite) {
    QueueWrite(
        destinationFile,
        [source = GetFullPath(file), destination = GetFullPath(destinationFile), overwrite] {
            if (!overwrite && Engine::Files().Exists(destination)) {
                throw std::system_error(std::make_error_code(std::errc::file_exists), destination.string());
            }
            std::optional<std::string> bytes = Engine::Files().Read(source);
            if (!bytes) {
                throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), source.string());
            }
            return std::move(*bytes);
        },
        Kind::Save);
}

bool PersistenceFileManager::SetAside(const std::string& file) {
    Engine::Worker::Drain();
    return !MoveToBackup(GetFullPath(file), UnreadableLabel);
}

bool PersistenceFileManager::IsSetAsideUntold(const std::string& file) {
    const Path path = GetFullPath(file);
    return filesSetAside.contains(path) || Engine::UntoldBackup(path);
}

void PersistenceFileManager::ToldOfSetAside(const std::string& file) {
    ForgetSetAside(GetFullPath(file));
}

bool PersistenceFileManager::Exists(const std::string& file) {
    Engine::Worker::Drain();
    return Engine::Files().Exists(GetFullPath(file));
}

Path PersistenceFileManager::DefaultDirectory() {
    return Engine::Application::DataFolder() / "GameSaves";
}

Path PersistenceFileManager::GetFullPath(const std::string& file) {
    // Normalised, so that a name beside the folder works before the folder exists.
    return (DefaultDirectory() / file).lexically_normal();
}

bool PersistenceFileManager::IsDiskFull(const std::system_error& error) {
    return error.code().value() == ENOSPC || error.code().value() == EDQUOT;
}

bool PersistenceFileManager::IsRefused(const std::system_error& error) {
    const int code = error.code().value();
    return code == EROFS || code == EACCES || code == EPERM;
}

PersistenceFileManager::WriteFailure PersistenceFileManager::FailureOf(const std::exception& error) {
    const auto* const systemError = dynamic_cast<const std::system_error*>(&error);
    if (!systemError) {
        return WriteFailure::DeviceError;
    }
    if (IsDiskFull(*systemError)) {
        return WriteFailure::DiskFull;
    }
    if (IsRefused(*systemError)) {
        return WriteFailure::Refused;
    }
    switch (systemError->code().value()) {
    case EFBIG: return WriteFailure::TooLarge;
    case ENAMETOOLONG: return WriteFailure::PathTooLong;
    case EEXIST:
    case ENOTEMPTY:
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENOENT: return WriteFailure::InTheWay;
    default: return WriteFailure::DeviceError;
    }
}

std::shared_ptr<GameSaveFile> PersistenceFileManager::GetDebugCloudSave() {
    for (const Path& path : Engine::Files().List(DefaultDirectory())) {
        const std::string name = path.filename().string();
        if (name.find("CloudSave_") != std::string::npos) {
            Engine::Log::Info("Reading from debug cloud save: {}", name);
            std::optional<GameSaveModel> model = Read<GameSaveModel>(name);
            return model ? std::make_shared<GameSaveFile>(std::move(*model), GameSaveMetadata(Engine::Device::Model()))
                         : nullptr;
        }
    }
    return nullptr;
}
