#pragma once

#include "engine/core/Data.h"

#include <filesystem>

/// A file of JSON lines in the data folder's "Telemetry", written in the background. When it is full it becomes the
/// ".old" file, so a journal never takes more than twice its limit. Under the condition "telemetry off" it drops all.
class Journal {
public:
    static constexpr std::size_t MaxBytes = 512 << 10;

    static std::filesystem::path PathOf(std::string_view name);

    explicit Journal(std::string_view name);

    /// Adds {"time": ..., "call": ..., ...facts}.
    void Write(std::string call, const Engine::Data::Map& facts = {}) const;

private:
    struct File;

    /// Only the background thread touches it, and may do so after the journal has gone.
    std::shared_ptr<File> file;
};
