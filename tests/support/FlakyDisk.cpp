/*
 * Keeps the files under one folder in memory and passes operations on other paths to the base file
 * system. Names and contents are stored apart: two maps, the current names and the synced ones,
 * share the same file objects, and each file holds its current and its synced contents. A power
 * cut is then a copy from the synced side to the current one. Operations that change the disk go
 * through CountChange, which is where planned failures strike.
 */
#include "support/FlakyDisk.h"

#include "engine/core/Worker.h"
#include "persistence/PersistenceFileManager.h"

FlakyDisk::FlakyDisk() : FlakyDisk(PersistenceFileManager::DefaultDirectory()) {}

FlakyDisk::FlakyDisk(const Path& folder) : root(folder.lexically_normal()) {
    // Work already queued finishes on the files it began with, before the disk is swapped. The
    // destructor drains for the same reason, while this object can still serve the work.
    Engine::Worker::Drain();
    Engine::ReplaceFiles(this);
}

FlakyDisk::~FlakyDisk() {
    Engine::Worker::Drain();
    Engine::ReplaceFiles(nullptr);
}

void FlakyDisk::FailAfter(int changes, std::errc error) {
    Engine::Worker::Drain();
    changesLeft = changes;
    failure = error;
}

// Lifts the planned failures, but keeps the capacity limit and the record that a failure happened.
void FlakyDisk::Recover() {
    Engine::Worker::Drain();
    changesLeft.reset();
    areRenamesFailing = false;
}

// Take a new file that was written and synced, in a folder that was not. It is gone if unsynced
// names are lost, and whole if they are kept. Had the file not been synced either, the kept name
// would lead to an empty file.
void FlakyDisk::CutPower(bool keepsUnsyncedNames) {
    Recover();
    if (!keepsUnsyncedNames) {
        names = syncedNames;
    }
    syncedNames = names;
    for (const auto& [path, file] : names) {
        file->contents = file->syncedContents;
    }
}

bool FlakyDisk::Covers(const Path& path) const {
    return path.string().starts_with(root.string());
}

void FlakyDisk::CountChange() {
    // With two changes left, the first two calls pass and lower the count to zero, and the third
    // throws. The count then stays below zero, so later calls throw as well.
    if (changesLeft && (*changesLeft)-- <= 0) {
        hasFailed = true;
        throw std::system_error(std::make_error_code(failure), "flaky disk");
    }
}

std::size_t FlakyDisk::Used() const {
    std::size_t used = 0;
    for (const auto& [path, file] : names) {
        used += file->contents.size();
    }
    return used;
}

void FlakyDisk::Reserve(std::size_t more, std::size_t less) {
    if (Used() - less + more > capacity) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "flaky disk");
    }
}

bool FlakyDisk::Exists(const Path& path) {
    return Covers(path) ? names.contains(path) : FileSystem::Exists(path);
}

std::optional<std::string> FlakyDisk::Read(const Path& path) {
    if (!Covers(path)) {
        return FileSystem::Read(path);
    }
    return names.contains(path) ? std::optional(names[path]->contents) : std::nullopt;
}

std::optional<std::string> FlakyDisk::ReadOwn(const Path& path) {
    return Covers(path) ? Read(path) : FileSystem::ReadOwn(path);
}

void FlakyDisk::CreateFolders(const Path& folder) {
    Covers(folder) ? CountChange() : FileSystem::CreateFolders(folder);
}

void FlakyDisk::Write(const Path& path, std::string_view bytes) {
    if (!Covers(path)) {
        return FileSystem::Write(path, bytes);
    }
    // As on a real disk, the file is made, and emptied, before its bytes are found not to fit.
    File& file = *names.try_emplace(path, std::make_shared<File>()).first->second;
    // The synced contents go too, so a power cut before the next sync leaves an empty file, not
    // the old text.
    file.syncedContents.clear();
    file.contents.clear();
    Reserve(bytes.size(), 0);
    // If the change below fails, half of the bytes stay behind: 5 of 10.
    file.contents = bytes.substr(0, bytes.size() / 2);
    CountChange();
    file.contents = bytes;
}

void FlakyDisk::Append(const Path& path, std::string_view bytes) {
    if (!Covers(path)) {
        return FileSystem::Append(path, bytes);
    }
    // Both checks come before the file is touched, so a failed append leaves it as it was.
    Reserve(bytes.size(), 0);
    CountChange();
    names.try_emplace(path, std::make_shared<File>()).first->second->contents += bytes;
}

void FlakyDisk::Create(const Path& path, std::string_view bytes) {
    if (!Covers(path)) {
        return FileSystem::Create(path, bytes);
    }
    if (names.contains(path)) {
        throw std::system_error(std::make_error_code(std::errc::file_exists), path.string());
    }
    Write(path, bytes);
}

std::uintmax_t FlakyDisk::FreeSpace(const Path& folder) {
    if (!Covers(folder)) {
        return FileSystem::FreeSpace(folder);
    }
    // The limit can be set below what is already held. With 150 bytes used of 100, the result is 0
    // and does not wrap around.
    return capacity - std::min(capacity, Used());
}

void FlakyDisk::Sync(const Path& path) {
    if (!Covers(path)) {
        return FileSystem::Sync(path);
    }
    CountChange();
    if (names.contains(path)) {
        names[path]->syncedContents = names[path]->contents;
    } else {
        // A path that names no file is taken for a folder, and syncing it makes all current names
        // durable, whichever folder was given.
        syncedNames = names;
    }
}

void FlakyDisk::Rename(const Path& from, const Path& to) {
    if (!Covers(from)) {
        return FileSystem::Rename(from, to);
    }
    CountChange();
    if (areRenamesFailing) {
        throw std::system_error(std::make_error_code(std::errc::permission_denied), "flaky disk");
    }
    // Only the current names change. Until a folder is synced, a power cut can bring back the old
    // name, and whatever file the new name had before.
    names[to] = names.at(from);
    names.erase(from);
}

void FlakyDisk::Remove(const Path& path) {
    if (!Covers(path)) {
        return FileSystem::Remove(path);
    }
    CountChange();
    names.erase(path);
}
