#pragma once

#include "engine/system/Files.h"

#include <map>

/// A disk in memory that takes the place of the save folder while it lives. It knows what a power cut would leave: a
/// file's contents last once the file is synced, and its name once the folder is. It can fail any operation.
class FlakyDisk final : public Engine::FileSystem {
public:
    FlakyDisk();
    /// In place of some other folder.
    explicit FlakyDisk(const Path& folder);
    ~FlakyDisk() override;

    /// After so many more changes to the disk, that one and all later ones fail. A failing write leaves half its bytes.
    void FailAfter(int changes, std::errc error);
    void FailRenames() { areRenamesFailing = true; }
    /// Holds no more than so many bytes of contents; a write past that fails for lack of space, and leaves its file
    /// empty.
    void HoldOnly(std::size_t bytes) { capacity = bytes; }
    void Recover();
    bool HasFailed() const { return hasFailed; }
    /// Loses unsynced contents. Unsynced names may or may not have reached the disk by themselves.
    void CutPower(bool keepsUnsyncedNames);

    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& path) override;
    std::optional<std::string> ReadOwn(const Path& path) override;
    void CreateFolders(const Path& folder) override;
    void Write(const Path& path, std::string_view bytes) override;
    void Append(const Path& path, std::string_view bytes) override;
    void Create(const Path& path, std::string_view bytes) override;
    std::uintmax_t FreeSpace(const Path& folder) override;
    void Sync(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;

private:
    struct File {
        std::string contents;
        std::string syncedContents;
    };
    using Folder = std::map<Path, std::shared_ptr<File>>;

    bool Covers(const Path& path) const;
    void CountChange();
    std::size_t Used() const;
    /// Fails when the disk would have to hold more than it can.
    void Reserve(std::size_t more, std::size_t less);

    Path root;
    Folder names;
    Folder syncedNames;
    std::optional<int> changesLeft;
    std::size_t capacity = 1 << 30;
    std::errc failure{};
    bool areRenamesFailing = false;
    bool hasFailed = false;
};
