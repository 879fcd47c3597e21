#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// Every operation on the player's files, so that a test can make one fail or lose what was not synced.
/// Failures are std::system_error, whose code is the errno. Any thread may call it.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path);
    /// Nothing when there is no such file. Anything but a plain file, such as a folder or a pipe, fails at once.
    virtual std::optional<std::string> Read(const Path& path);
    /// The same, for a file that only the game makes: a link under its name fails at once (ELOOP), and is not followed.
    virtual std::optional<std::string> ReadOwn(const Path& path);
    /// The files in a folder, sorted; none when there is no such folder.
    virtual std::vector<Path> List(const Path& folder);
    virtual void CreateFolders(const Path& folder);
    /// Replaces the contents, which may be lost in a power cut until Sync().
    virtual void Write(const Path& path, std::string_view bytes);
    /// Adds to a plain file, made if need be. A link under its name, a pipe, a folder or anything else fails at once,
    /// with the code that IsNotPlainFile() knows, and nothing waits for a reader.
    virtual void Append(const Path& path, std::string_view bytes);
    /// Makes a new file, which may be lost in a power cut until Sync(). Fails if the name is taken, even by a link.
    virtual void Create(const Path& path, std::string_view bytes);
    /// Makes a file's contents, or a folder's entries, durable.
    virtual void Sync(const Path& path);
    /// Replaces the destination in one step.
    virtual void Rename(const Path& from, const Path& to);
    /// A file that is not there is no failure.
    virtual void Remove(const Path& path);

    /// The bytes that may still be written to the disk that holds the folder.
    virtual std::uintmax_t FreeSpace(const Path& folder);

    /// Leaves the old contents or the new, whatever happens: writes and syncs a new file, path + suffix, renames it,
    /// and syncs the folder, which it makes if need be. Whatever had the temporary name before, a link or a leftover,
    /// is removed first and never written through, and a write that fails removes the temporary file that it made.
    void WriteAtomically(const Path& path, std::string_view bytes, std::string_view suffix = ".tmp");
    /// The same, and is given the temporary file, whole and synced, just before it takes the destination's place.
    void WriteAtomically(const Path& path, std::string_view bytes,
                         const std::function<void(const Path&)>& beforeRename);

private:
    void WriteAtomically(const Path& path, std::string_view bytes, std::string_view suffix,
                         const std::function<void(const Path&)>& beforeRename);
};

/// What Append() and ReadOwn() fail with when the name holds something other than a plain file.
bool IsNotPlainFile(const std::system_error& error);

/// Whether anything holds the name: a link that leads nowhere, or round to itself, does too.
bool IsNameTaken(const std::filesystem::path& path);

/// The first free one of "path.label-1", "path.label-2" and so on, under which a file is kept that must not be
/// written over.
std::filesystem::path UnusedName(const std::filesystem::path& path, std::string_view label);

/// The plain file that a link under the name leads to, as a whole path without links, so that a write through it
/// leaves the link as it is. Nothing when the name is no link, or leads to no plain file.
std::optional<std::filesystem::path> LinkedFile(const std::filesystem::path& path);

/// Where a link under the name leads now, whether or not anything is there; the name itself when it is no link.
std::filesystem::path LeadsTo(const std::filesystem::path& path);

/// Moves what holds the name of a file that the game keeps for itself, but is no plain file (a folder, a pipe, a device
/// or a link), to the first free "path.unusable-N", where it is kept as it was. Says where it went; throws when it
/// cannot be moved.
std::filesystem::path SetAsideUnusable(const std::filesystem::path& path);

/// Moves a file that cannot be used, and must not be lost, to the first free "path.label-N", and says where. Beside it
/// a note names the backup until ForgetUntoldBackup(), so that a program that ends before the player has been told of
/// it tells at its next start. The note comes first: a file whose note cannot be written stays where it is, and this
/// throws, as it does when the file cannot be moved. What holds the note's name and is no plain file is first set aside
/// as SetAsideUnusable() does. A note that a move never followed names no file, and is ignored. The note also keeps
/// the cause, if one is given, on a line of its own.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view label, std::string_view cause = {});

/// The same, where the note cannot stay beside the file, as in a folder that another program keeps in step with other
/// devices: the note is `note`, and names the backup by its whole path. NotedBackup() reads it.
std::filesystem::path KeepAsideNoted(const std::filesystem::path& path, std::string_view label,
                                     const std::filesystem::path& note);

/// The backup that KeepAside() made of the file, while the player has not been told of it and it is still there.
std::optional<std::filesystem::path> UntoldBackup(const std::filesystem::path& path);

/// The cause that KeepAside() was given for the untold backup, or nothing.
std::string UntoldCause(const std::filesystem::path& path);

/// The backup that a note given to KeepAsideNoted() names, while it is still there.
std::optional<std::filesystem::path> NotedBackup(const std::filesystem::path& note);

/// The player has been told of the file's backup.
void ForgetUntoldBackup(const std::filesystem::path& path);

/// What a failure to open or read a file says nothing about: what the file holds. It is there, but this process may
/// not open it, has run out of something, or the device failed, and the same file may well read another time.
bool IsUnopenable(const std::exception& error);

/// Reads a file that the game keeps for itself, following a link to a plain file. Anything else under its name is set
/// aside, with one warning, and the result is nothing, as for a missing file, so that the next write makes it anew.
/// Other failures, such as a file that may not be read, throw as Read() does.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

FileSystem& Files();
/// Null puts the real one back. The caller keeps the replacement alive.
void ReplaceFiles(FileSystem* replacement);

} // namespace Engine
