#pragma once

#include "platform/accounts/CloudStorage.h"

#include <filesystem>

/// Keeps each object as one file under Storage in the cloud folder: a line of metadata, then the bytes. It serves only
/// a signed-in user, and what is under user/ID only to that user. It obeys the conditions "network" and "storage",
/// which can also be "mute" (an upload arrives but its answer is lost) or "garbled" (a download is cut short).
class LocalCloudStorage final : public ICloudStorage {
public:
    static constexpr std::string_view UrlScheme = "simulated-storage://";

    std::shared_ptr<IStorageReference> Child(const std::string& path) override;

    /// What a download address leads to.
    static Engine::Task<std::string> DownloadAsync(std::string path);
    /// Stores an object as some other device would have. Nothing is checked or waited for.
    static void Plant(const std::string& path, std::string bytes, CloudMetadataChange change = {});
    static std::filesystem::path FileOf(const std::string& path);
};
