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

#include <algorithm>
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
/// The word in the backup names of the files that arrived in a save's place.
constexpr std::string_view ArrivedLabel = "arrived";

/// Names the kept file that arrived in a save's place until the player has read of it. It stays in the save's own
/// folder, since the file may be in one that a sync tool shares with other devices, whose players heard of nothing.
Path ArrivalNote(const Path& save) {
    return save.string() + "." + std::string(ArrivedLabel) + ".untold";
}

/// Where the kept file was before.
Path ArrivedAt(const Path& kept) {
    const std::string name = kept.string();
    return name.substr(0, name.rfind("." + std::string(ArrivedLabel) + "-"));
}

void ForgetSetAside(const Path& path) {
    filesSetAside.erase(path);
    Engine::ForgetUntoldBackup(path);
}

/// Frees a save's name without losing what it holds: a later version, or a person, may still make sense of it. Nothing
/// when the name is free.
std::optional<PersistenceFileManager::WriteFailure> MoveToBackup(const Path& path, std::string_view label) {
    try {
        // A link that leads nowhere is kept too, as it may lead to the save on a drive or a synced folder that is away.
        if (Engine::IsNameTaken(path)) {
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
/// For each save, the lock file beside the one that it is written to ("NAME.lock"), with its descriptor. Another
/// program that renames a file over the save, as a sync tool does, leaves it where it is, so that a second copy that
/// would read the new file is still kept out. Made once the save's folder is there.
std::map<Path, std::pair<Path, int>> besideLocks;
std::mutex fileLocksMutex;

/// What a file held, as far as telling it from another goes.
struct Contents {
    std::size_t size = 0;
    std::size_t hash = 0;

    bool operator==(const Contents&) const = default;
};

Contents ContentsOf(std::string_view bytes) {
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

/// For each loaded save, what the file that it is written to held when the game read it, or then wrote it: after a
/// write that failed, either of the old contents and the new may be there. None where nothing was there. A plain file
/// that holds anything else came from elsewhere, as another device's save that a sync tool puts in its place, and is
/// kept before the game writes. Guarded by fileLocksMutex.
std::map<Path, std::vector<Contents>> ownContents;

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
    for (auto held = besideLocks.begin(); held != besideLocks.end();) {
        if (held->first == save) {
            ++held;
            continue;
        }
        close(held->second.second);
        held = besideLocks.erase(held);
    }
}

/// Holds the lock file beside the file that the save is written to, and lets go of the one before. False where another
/// copy holds it; where it cannot be made, as before the save's folder is, there is nothing to keep out yet. Call it
/// with the mutex held.
bool LockBeside(const Path& save, const Path& file) {
    const Path lock = file.string() + ".lock";
    const auto held = besideLocks.find(save);
    if (held != besideLocks.end() && held->second.first == lock && IsOpenOn(held->second.second, lock)) {
        return true;
    }
    const int descriptor = Engine::OpenLockFile(lock);
    if (descriptor < 0) {
        return true;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool isInUse = errno == EWOULDBLOCK;
        close(descriptor);
        return !isInUse;
    }
    if (held != besideLocks.end()) {
        close(held->second.second);
    }
    besideLocks.insert_or_assign(save, std::pair(lock, descriptor));
    return true;
}

/// Where a save that is a link to a plain file is written: its target, so that the link stays. Anything else under
/// the save's name is replaced.
Path WrittenPath(const Path& path, bool followsLink) {
    return followsLink ? Engine::LinkedFile(path).value_or(path) : path;
}

/// Locks the file that the save is read from, and the lock file beside it. Throws a StartRefusal, or refusing nothing
/// logs, when another copy holds either.
void LockLoadedFile(const Path& save, bool refuses) {
    const Path file = WrittenPath(save, true);
    const std::scoped_lock guard(fileLocksMutex);
    const auto held = fileLocks.find(save);
    const bool isHeld = held != fileLocks.end() && IsOpenOn(held->second, file);
    bool isInUse = false;
    std::optional<int> descriptor = isHeld ? std::nullopt : LockFile(file, isInUse);
    if (!isInUse && !LockBeside(save, file)) {
        isInUse = true;
        if (descriptor) {
            close(*std::exchange(descriptor, std::nullopt));
        }
    }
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
    if (!isHeld) {
        KeepLock(save, descriptor.value_or(-1));
    }
}

/// What the game read from a save's file, or nothing, as what the file holds until the game writes it.
void RememberContents(const Path& save, const std::optional<Contents>& contents) {
    const std::scoped_lock guard(fileLocksMutex);
    ownContents.insert_or_assign(save, contents ? std::vector{*contents} : std::vector<Contents>{});
}

/// Runs on the background thread before a save is written. A file where it would be written that holds neither what
/// the game read there nor what it wrote came from elsewhere: it is kept, untouched, under a backup name, and this says
/// which. Throws when it cannot be kept, which holds the write back, so that it is never written over. A file that is
/// gone is no loss, and what is no plain file, such as a dangling link or a pipe, is replaced as before.
std::optional<Path> KeepArrived(const Path& save, const Path& file) {
    std::vector<Contents> own;
    {
        const std::scoped_lock guard(fileLocksMutex);
        const auto found = ownContents.find(save);
        if (found == ownContents.end()) {
            return std::nullopt;
        }
        own = found->second;
    }
    try {
        const std::optional<std::string> bytes = Engine::Files().Read(file);
        if (!bytes || std::ranges::find(own, ContentsOf(*bytes)) != own.end()) {
            return std::nullopt;
        }
    } catch (const std::system_error& error) {
        if (Engine::IsNotPlainFile(error)) {
            return std::nullopt;
        }
        // The game reads what it wrote, so this is another's, whose owner will want it back.
        Engine::Log::Warning("{} cannot be read: {}", file.string(), error.what());
    }
    const Path kept = Engine::KeepAsideNoted(file, ArrivedLabel, ArrivalNote(save));
    Engine::Log::Warning("{} held a file that the game had neither read nor written, which is kept as {}",
                         file.string(), kept.string());
    return kept;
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
    /// Where a file that arrived in the save's place is kept.
    std::optional<Path> arrivedKept;
};

/// Notes what the save's file holds after a write, or may hold after one that failed.
void NoteWritten(const Path& save, std::string_view bytes, bool succeeded) {
    const std::scoped_lock guard(fileLocksMutex);
    if (const auto own = ownContents.find(save); own != ownContents.end()) {
        if (succeeded) {
            own->second.clear();
        }
        if (const Contents written = ContentsOf(bytes); std::ranges::find(own->second, written) == own->second.end()) {
            own->second.push_back(written);
        }
    }
}

/// Writes a file, and where its lock is kept, locks what takes its place.
void WriteLocked(const Path& save, const Path& file, std::string_view bytes) {
    bool isLocked = false;
    {
        const std::scoped_lock guard(fileLocksMutex);
        isLocked = fileLocks.contains(save);
    }
    std::optional<int> next;
    try {
        Engine::Files().WriteAtomically(file, bytes, [&next, isLocked](const Path& temporary) {
            if (isLocked) {
                bool isInUse = false;
                next = LockFile(temporary, isInUse);
            }
        });
    } catch (const std::exception&) {
        if (next) {
            close(*next);
        }
        NoteWritten(save, bytes, false);
        throw;
    }
    NoteWritten(save, bytes, true);
    if (!isLocked) {
        return;
    }
    const std::scoped_lock guard(fileLocksMutex);
    KeepLock(save, next.value_or(-1));
    // A first start makes the folder that the lock file goes into.
    if (!LockBeside(save, file)) {
        Engine::Log::Error("Another copy is running on the saved game {}, which this one goes on writing",
                           file.string());
    }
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
        const std::string bytes = contents();
        result.arrivedKept = KeepArrived(path, loadedFrom.value_or(path));
        WriteLocked(path, loadedFrom.value_or(path), bytes);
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
    if (result.arrivedKept) {
        PersistenceFileManager::OnSaveArrived.Raise(ArrivedAt(*result.arrivedKept).string(),
                                                    result.arrivedKept->string());
    }
    if (result.failure) {
        PersistenceFileManager::OnWriteFailed.Raise(*result.failure);
    }
}

} // namespace

PersistenceFileManager::LoadedSave PersistenceFileManager::Load(const std::string& file, bool skipMigration) {
    const Path path = GetFullPath(file);
    // What was read is kept only as far as telling it from another file goes.
    std::optional<Contents> contents;
    const auto held = [&contents](std::string_view bytes) { contents = ContentsOf(bytes); };
    std::optional<GameSaveFile> document = ReadRecord<GameSaveFile>(file, true, held);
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
        std::optional<GameSaveFile> recovered = ReadRecord<GameSaveFile>(file + TEMP_EXTENSION, true, held);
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
    RememberContents(path, document ? contents : std::nullopt);
    if (const std::optional<Path> kept = Engine::NotedBackup(ArrivalNote(path))) {
        OnSaveArrived.Raise(ArrivedAt(*kept).string(), kept->string());
    }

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
    // The temporary file counts only where the save does not; the load will tell the rest of what either holds.
    for (const Path& path : {GetFullPath(file), GetFullPath(file + TEMP_EXTENSION)}) {
        try {
            const std::optional<std::string> bytes = Engine::Files().Read(path);
            if (bytes && Engine::Data::FromJson(*bytes).Find("model")) {
                break;
            }
        } catch (const std::exception& error) {
            if (Engine::IsUnopenable(error)) {
                throw UnopenableSave(path, error);
            }
        }
    }
    // Only a start that goes on makes the lock file.
    LockLoadedFile(GetFullPath(file), true);
}

bool PersistenceFileManager::ReadData(const std::string& file, const std::function<void(const Engine::Data&)>& parse,
                                      bool refusesUnopenable, const std::function<void(std::string_view)>& held) {
    const Path path = GetFullPath(file);
    // A file is replaced in one step, so what a read finds while a write hangs is whole, only older.
    if (constexpr std::chrono::seconds ReadWaitLimit{3}; !Engine::Worker::Drain(ReadWaitLimit)) {
        Engine::Log::Warning("The writes before reading {} have taken {} s, so it is read as it is now", file,
                             ReadWaitLimit.count());
    }
    try {
        std::optional<std::string> bytes = Engine::Files().Read(path);
        if (!bytes) {
            return false;
        }
        if (held) {
            held(*bytes);
        }
        const bool isCompressed = path.extension() == GZIP_EXTENSION;
        const Engine::Data data =
            Engine::Data::FromStoredJson(isCompressed ? Engine::Gzip::Decompress(*bytes) : *bytes);
        // The tree holds all that the record is read from.
        bytes.reset();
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
        // Nothing of the game's is there now.
        const std::scoped_lock guard(fileLocksMutex);
        if (const auto own = ownContents.find(path); own != ownContents.end()) {
            own->second.clear();
        }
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

void PersistenceFileManager::ToldOfArrival(const std::string& file, const std::string& kept) {
    const Path note = ArrivalNote(GetFullPath(file));
    // A later one that is still to be read keeps the note.
    if (Engine::NotedBackup(note) == Path(kept)) {
        try {
            Engine::Files().Remove(note);
        } catch (const std::exception& error) {
            Engine::Log::Warning("The note {} cannot be removed: {}", note.string(), error.what());
        }
    }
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
