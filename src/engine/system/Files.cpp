/*
 * Reads and writes files with every failure thrown as an exception, and keeps unusable files under
 * another name instead of losing them. FileSystem does the work on the disk, largely through
 * Descriptor, and WriteAtomically() builds on its smaller steps. The free functions reach it
 * through Files(), which gives the real one or the replacement set by ReplaceFiles(). A file kept
 * aside leaves a note beside it or at a chosen place, which is written before the move and read
 * back until it is forgotten.
 */
#include "engine/system/Files.h"

#include "engine/core/Log.h"
#include "engine/system/Launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Engine {
namespace {

// Not owned. Null means the real file system; atomic because the pointer may be swapped while
// another thread asks for it.
std::atomic<FileSystem*> currentReplacement = nullptr;

/// An open file whose every call is checked.
class Descriptor {
public:
    Descriptor(const FileSystem::Path& newPath, int flags) : path(newPath) {
        // A file created here is open to its owner alone, and O_CLOEXEC keeps the descriptor from
        // programs that the process starts.
        number = static_cast<int>(Check([&] { return open(path.c_str(), flags | O_CLOEXEC, 0600); }));
    }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (number >= 0) {
            close(number);
        }
    }

    std::string ReadAll() const {
        std::string bytes;
        char block[1 << 16];
        // A read may bring less than a block, so only a count of zero means the end.
        while (const std::size_t count = Check([&] { return read(number, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAndClose(std::string_view bytes) {
        while (!bytes.empty()) {
            // One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on
            // with the remaining 6.
            bytes.remove_prefix(Check([&] { return write(number, bytes.data(), bytes.size()); }));
        }
        // Some file systems report a full disk only now.
        if (close(std::exchange(number, -1)) != 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), path);
        }
    }

    void Sync() const {
        Check([&] { return fsync(number); });
    }

    /// A pipe or a device could hold up a read for ever, or never end it.
    void RequirePlainFile() const {
        struct stat status{};
        Check([&] { return fstat(number, &status); });
        if (!S_ISREG(status.st_mode)) {
            // IsNotPlainFile() recognises these two codes, so the choice here decides what
            // ReadOrSetAside() moves away.
            throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                    path.string() + " is not a plain file");
        }
    }

private:
    template <class Call>
    std::size_t Check(Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) {
                return static_cast<std::size_t>(result);
            }
            if (errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), path);
            }
        }
    }

    FileSystem::Path path;
    int number = -1;
};

} // namespace

bool FileSystem::Exists(const Path& path) {
    return std::filesystem::exists(path);
}

// Follows links. A link that leads nowhere counts as a missing file, unlike in ReadOwn().
std::optional<std::string> FileSystem::Read(const Path& path) {
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    // Opening a pipe for reading would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    file.RequirePlainFile();
    return file.ReadAll();
}

std::optional<std::string> FileSystem::ReadOwn(const Path& path) {
    // The status of the link itself is asked for, so one that leads nowhere does not pass as
    // missing. O_NOFOLLOW then refuses any link with ELOOP.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path))) {
        return std::nullopt;
    }
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    file.RequirePlainFile();
    return file.ReadAll();
}

std::vector<FileSystem::Path> FileSystem::List(const Path& folder) {
    std::vector<Path> files;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Folders are walked in no particular order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void FileSystem::CreateFolders(const Path& folder) {
    // True only if something was created, so existing folders cost no further work.
    if (std::filesystem::create_directories(folder)) {
        DataFolderLock::KeepNewFolders();
    }
}

// Empties the file before writing, so a failure midway loses the old contents. WriteAtomically()
// is the way to keep them.
void FileSystem::Write(const Path& path, std::string_view bytes) {
    Descriptor(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAndClose(bytes);
}

void FileSystem::Append(const Path& path, std::string_view bytes) {
    // A pipe without a reader fails to open at once, one with a reader as soon as it is seen to be no plain file.
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    file.RequirePlainFile();
    file.WriteAndClose(bytes);
}

// O_EXCL makes this fail if the name is taken, even by a link, so nothing existing is overwritten.
void FileSystem::Create(const Path& path, std::string_view bytes) {
    Descriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).WriteAndClose(bytes);
}

// Opening for reading is enough for fsync and works for folders too, whose entries must be synced
// for a rename to last.
void FileSystem::Sync(const Path& path) {
    Descriptor(path, O_RDONLY).Sync();
}

void FileSystem::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Remove(const Path& path) {
    std::filesystem::remove(path);
}

std::uintmax_t FileSystem::FreeSpace(const Path& folder) {
    return std::filesystem::space(folder).available;
}

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes, std::string_view suffix) {
    WriteAtomically(path, bytes, suffix, {});
}

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes,
                                 const std::function<void(const Path&)>& beforeRename) {
    WriteAtomically(path, bytes, ".tmp", beforeRename);
}

// Readers see the old file or the new one, never a part. The bytes go to a neighbour such as
// "save.json.tmp", which must lie in the same folder since a rename cannot cross file systems. It
// is synced before the rename, or a power cut could leave the final name on an empty file.
void FileSystem::WriteAtomically(const Path& path, std::string_view bytes, std::string_view suffix,
                                 const std::function<void(const Path&)>& beforeRename) {
    const Path temporary = path.string() + std::string(suffix);
    CreateFolders(path.parent_path());
    // Clears what an interrupted write left behind, as Create() would fail on it. Removing a
    // missing file is no error.
    Remove(temporary);
    try {
        Create(temporary, bytes);
        Sync(temporary);
        if (beforeRename) {
            // The hook sees the complete, synced file. If it throws, the temporary is removed and
            // the old file stays.
            beforeRename(temporary);
        }
        Rename(temporary, path);
    } catch (const std::exception&) {
        // The name was free a moment ago, so what holds it now is what this write made: most often a file that a full
        // disk left empty, which would pile up beside every file that the game writes.
        try {
            Remove(temporary);
        } catch (const std::exception&) {
            // The next write removes it first.
        }
        throw;
    }
    // Makes the rename itself last. An error here still reaches the caller, although the new file
    // is already in place.
    Sync(path.parent_path());
}

bool IsNotPlainFile(const std::system_error& error) {
    const int code = error.code().value();
    // ELOOP comes from refusing a link and ENXIO from opening a pipe that has no reader; the other
    // two are what RequirePlainFile() throws for folders and other kinds.
    return code == ELOOP || code == ENXIO || code == EISDIR || code == EINVAL;
}

bool IsNameTaken(const std::filesystem::path& path) {
    std::error_code error;
    // Exists() follows links and misses one that leads nowhere, yet its name is taken all the
    // same.
    return std::filesystem::is_symlink(path, error) || Files().Exists(path);
}

// Counts up to the first free name: "save.bad-1", then "save.bad-2" if that is taken. The name is
// not reserved, so the caller should use it at once.
std::filesystem::path UnusedName(const std::filesystem::path& path, std::string_view label) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.{}-{}", path.string(), label, number);
        if (!IsNameTaken(name)) {
            return name;
        }
    }
}

std::filesystem::path SetAsideUnusable(const std::filesystem::path& path) {
    std::filesystem::path backup = UnusedName(path, "unusable");
    Files().Rename(path, backup);
    return backup;
}

// Gives a target only for a link that ends at a regular file; a plain file, a broken link or an
// error gives nothing.
std::optional<std::filesystem::path> LinkedFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error) && std::filesystem::is_regular_file(path, error)) {
        if (std::filesystem::path target = std::filesystem::canonical(path, error); !error) {
            return target;
        }
    }
    return std::nullopt;
}

std::filesystem::path LeadsTo(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    // The weak form also accepts a target that does not exist yet, so a broken link still tells
    // where it leads.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

namespace {

std::filesystem::path UntoldNote(const std::filesystem::path& path) {
    return path.string() + ".untold";
}

/// The note's lines: the backup's name, and the cause, if any.
std::pair<std::string, std::string> ReadNote(const std::filesystem::path& path) {
    const std::string note = Files().ReadOwn(UntoldNote(path)).value_or("");
    // Only the first line break divides the note, so the cause may have several lines. A missing
    // note reads as two empty texts.
    const std::size_t end = note.find('\n');
    return end == std::string::npos ? std::pair(note, std::string())
                                    : std::pair(note.substr(0, end), note.substr(end + 1));
}

} // namespace

std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view label, std::string_view cause) {
    const std::filesystem::path backup = UnusedName(path, label);
    // A folder or a pipe under the note's name would keep the note, and so the file, where they are for good.
    ReadOrSetAside(UntoldNote(path));
    // The note comes before the move. If the process ends between the two, the note names a backup
    // that is not there, which UntoldBackup() ignores; the other way round, the file would be gone
    // without a word.
    Files().WriteAtomically(UntoldNote(path), cause.empty() ? backup.filename().string()
                                                            : fmt::format("{}\n{}", backup.filename().string(), cause));
    Files().Rename(path, backup);
    Files().Sync(path.parent_path());
    return backup;
}

std::filesystem::path KeepAsideNoted(const std::filesystem::path& path, std::string_view label,
                                     const std::filesystem::path& note) {
    const std::filesystem::path backup = UnusedName(path, label);
    ReadOrSetAside(note);
    // This note may lie in another folder, so it holds the whole path. NotedBackup() accepts only
    // an absolute one, so `path` must be absolute to be found again.
    Files().WriteAtomically(note, backup.string());
    Files().Rename(path, backup);
    Files().Sync(path.parent_path());
    return backup;
}

std::optional<std::filesystem::path> UntoldBackup(const std::filesystem::path& path) {
    try {
        const std::string name = ReadNote(path).first;
        // The name must be a bare one in the same folder and still be taken, so a damaged or
        // outdated note gives no backup.
        if (!name.empty() && name.find('/') == std::string::npos && IsNameTaken(path.parent_path() / name)) {
            return path.parent_path() / name;
        }
    } catch (const std::exception& error) {
        Log::Warning("The note of the kept {} cannot be read: {}", path.filename().string(), error.what());
    }
    return std::nullopt;
}

std::string UntoldCause(const std::filesystem::path& path) {
    try {
        // The cause is told only while its backup exists, so a leftover note explains nothing.
        return UntoldBackup(path) ? ReadNote(path).second : std::string();
    } catch (const std::exception&) {
        // UntoldBackup() has said why.
        return {};
    }
}

std::optional<std::filesystem::path> NotedBackup(const std::filesystem::path& note) {
    try {
        const std::optional<std::string> name = Files().ReadOwn(note);
        if (name && std::filesystem::path(*name).is_absolute() && IsNameTaken(*name)) {
            return *name;
        }
    } catch (const std::exception& error) {
        Log::Warning("The note {} cannot be read: {}", note.string(), error.what());
    }
    return std::nullopt;
}

void ForgetUntoldBackup(const std::filesystem::path& path) {
    try {
        Files().Remove(UntoldNote(path));
    } catch (const std::exception& error) {
        Log::Warning("The note of the kept {} cannot be removed: {}", path.filename().string(), error.what());
    }
}

// Tells failures of access, resources or the device from those that concern the file's contents.
// An exception that carries no system code is never one of them.
bool IsUnopenable(const std::exception& error) {
    const auto* const systemError = dynamic_cast<const std::system_error*>(&error);
    if (!systemError) {
        return false;
    }
    switch (systemError->code().value()) {
    case EACCES:
    case EPERM:
    case EIO:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
    case EBUSY:
    case EAGAIN:
    case ESTALE:
    case ETIMEDOUT:
    case EOVERFLOW: return true;
    default: return false;
    }
}

std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path) {
    try {
        return Files().Read(path);
    } catch (const std::system_error& error) {
        if (!IsNotPlainFile(error)) {
            // Other failures, such as missing rights, go to the caller and leave the file in
            // place. An empty result can thus mean that the file was missing or was not a plain
            // one, whether or not it could be moved.
            throw;
        }
    }
    try {
        Log::Warning("{} was no plain file, and was moved to {}", path.string(), SetAsideUnusable(path).string());
    } catch (const std::exception& error) {
        Log::Warning("{} is no plain file, and cannot be moved: {}", path.string(), error.what());
    }
    return std::nullopt;
}

FileSystem& Files() {
    static FileSystem real;
    // Read once into a local, so that the test and the use agree even if another thread swaps the
    // pointer in between.
    FileSystem* const replacement = currentReplacement;
    return replacement ? *replacement : real;
}

// The replacement must outlive its use, including references that Files() gave out earlier. Null
// brings back the real file system.
void ReplaceFiles(FileSystem* replacement) {
    currentReplacement = replacement;
}

} // namespace Engine
