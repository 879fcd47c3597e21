#pragma once

#include "engine/system/Files.h"

/// The real disk, but one file there cannot be opened while this lives, as a file that another user owns cannot.
class Unopenable final : public Engine::FileSystem {
public:
    Unopenable(Path newPath, std::errc newError) : path(std::move(newPath)), error(newError) {
        Engine::ReplaceFiles(this);
    }
    ~Unopenable() override { Engine::ReplaceFiles(nullptr); }
    Unopenable(const Unopenable&) = delete;
    Unopenable& operator=(const Unopenable&) = delete;

    std::optional<std::string> Read(const Path& read) override {
        if (read == path && FileSystem::Exists(read)) {
            throw std::system_error(std::make_error_code(error), read.string());
        }
        return FileSystem::Read(read);
    }

private:
    Path path;
    std::errc error;
};
