#pragma once

#include "engine/core/Math.h"
#include "engine/system/Application.h"

#include <functional>
#include <set>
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
    /// What the flags say, with the default data folder where none was given. Throws a StartRefusal when the user has
    /// no home folder to keep it in.
    Application::Options ApplicationOptions() const;

    /// As given: an empty data folder is the default.
    Application::Options application;
    Vec2i size{540, 960};
    /// The pixels that a notch covers at the top of the picture and rounded corners at its bottom, as on a phone.
    Vec2i insets{0};

private:
    std::string defaultName;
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
/// are kept wherever they lead, those made later as well, so two data folders whose saves lead to one folder cannot
/// both run; only the shared folder, where the stand-ins keep what two devices would share, is left to others.
class DataFolderLock {
public:
    /// Throws a StartRefusal when the folder is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder, const std::filesystem::path& sharedFolder = {});
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Keeps the folders made since in every data folder that this process holds; one that another copy holds is
    /// logged. The file layer calls it whenever it makes a folder. Any thread may call it.
    static void KeepNewFolders();

private:
    /// Throws a StartRefusal for a folder that another copy holds.
    void KeepFolders();
    void Release();

    std::filesystem::path folder;
    std::filesystem::path sharedFolder;
    /// The lock's own file first, then each folder's.
    std::vector<int> descriptors;
    std::set<std::filesystem::path> keptFolders;
};

/// Opens a file that is only ever locked, made as the save's temporary files are: never through a link, and never
/// waiting on a pipe. Whatever else has the name is removed, so that a plain file takes its place; a plain file stays,
/// since another copy may hold it. -1, with errno set, where it cannot be.
int OpenLockFile(const std::filesystem::path& file);

/// Parses the command line and runs a program's body. A bad flag or an exception is one line and a non-zero status.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body);

} // namespace Engine
