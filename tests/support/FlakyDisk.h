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
    void Recover();
    bool HasFailed() const { return hasFailed; }
    /// Loses unsynced contents. Unsynced names may or may not have reached the disk by themselves.
    void CutPower(bool keepsUnsyncedNames);

    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& path) override;
    void CreateFolders(const Path& folder) override;
    void Write(const Path& path, std::string_view bytes) override;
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

    Path root;
    Folder names;
    Folder syncedNames;
    std::optional<int> changesLeft;
    std::errc failure{};
    bool areRenamesFailing = false;
    bool hasFailed = false;
};
