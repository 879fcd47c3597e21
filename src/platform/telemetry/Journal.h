#pragma once

#include "engine/core/Data.h"

#include <filesystem>

/// A file of JSON lines in the data folder's "Telemetry", written in the background. When it is full its oldest lines
/// go, and while the disk has less than ReservedBytes free it takes no more: that room is the save's. Under the
/// condition "telemetry off" it drops all.
class Journal {
public:
    /// The tutorial's events and more fit in this.
    static constexpr std::size_t MaxBytes = 64 << 10;
    /// Several times what the largest save needs while it is written, with its cloud copy.
    static constexpr std::uintmax_t ReservedBytes = 512 << 10;

    static std::filesystem::path PathOf(std::string_view name);

    explicit Journal(std::string_view name);

    /// Adds {"time": ..., "call": ..., ...facts}.
    void Write(std::string call, const Engine::Data::Map& facts = {}) const;

private:
    struct File;

    /// Only the background thread touches it, and may do so after the journal has gone.
    std::shared_ptr<File> file;
};
