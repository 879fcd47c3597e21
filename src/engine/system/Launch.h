#pragma once

#include "engine/core/Math.h"
#include "engine/system/Application.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

/// Why a program cannot start: a line for the terminal, and the same as a term of the tables with its arguments.
class StartRefusal : public std::runtime_error {
public:
    StartRefusal(const std::string& line, std::string term, std::vector<std::string> arguments);

    const std::string& Term() const { return term; }
    const std::vector<std::string>& Arguments() const { return arguments; }

private:
    std::string term;
    std::vector<std::string> arguments;
};

/// Makes the data folder and keeps every other process out of it, until this one ends in any way. The folders in it
/// are kept wherever they lead, so two data folders whose saves lead to one folder cannot both run; only the shared
/// folder, where the stand-ins keep what two devices would share, is left to others.
class DataFolderLock {
public:
    /// Throws a StartRefusal when the folder is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder, const std::filesystem::path& sharedFolder = {});
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    void Release();

    /// The lock's own file first, then each folder's.
    std::vector<int> descriptors;
};

/// Parses the command line and runs a program's body. A bad flag or an exception is one line and a non-zero status.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body);

} // namespace Engine
