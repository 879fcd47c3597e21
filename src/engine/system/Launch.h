#pragma once

#include "engine/core/Math.h"
#include "engine/system/Application.h"

#include <functional>

namespace CLI {
class App;
}

namespace Engine {

/// What the command line says, for the game and for every tool that runs it.
struct LaunchOptions {
    /// Adds --data-dir, --cloud-dir, --size, --insets and --debug.
    /// The default data folder is `name` in the user's XDG one.
    void AddFlags(CLI::App& parser, std::string_view name);

    Application::Options application;
    Vec2i size{540, 960};
    /// The pixels that a notch covers at the top of the picture and rounded corners at its bottom, as on a phone.
    Vec2i insets{0};
};

/// Makes the data folder and keeps every other process out of it, until this one ends in any way.
class DataFolderLock {
public:
    /// Throws std::runtime_error, with one clear line, when the folder is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

/// Parses the command line and runs a program's body. A bad flag or an exception is one line and a non-zero status.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body);

} // namespace Engine
