#include "engine/system/Launch.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
        return folder;
    }
    const char* const home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2 || size.x < 90 || size.y < 160) {
        throw CLI::ValidationError("--size", "expected something like 540x960");
    }
    return size;
}

Vec2i ParseInsets(const std::string& text) {
    Vec2i insets{0};
    char rest = 0;
    const int count = std::sscanf(text.c_str(), "%4d,%4d%c", &insets.x, &insets.y, &rest);
    if ((count != 1 && count != 2) || insets.x < 0 || insets.y < 0) {
        throw CLI::ValidationError("--insets", "expected the pixels covered at the top and the bottom, as 60,30");
    }
    return insets;
}

/// Made as the save's temporary files are: never through a link, and never waiting on a pipe. Whatever else has the
/// name is removed, so that a plain file takes its place; a plain file stays, since another copy may hold it.
int OpenLockFile(const std::filesystem::path& file) {
    for (int attempt = 0;; ++attempt) {
        const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat status{};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            return descriptor;
        }
        const int problem = descriptor >= 0 ? EINVAL : errno;
        if (descriptor >= 0) {
            close(descriptor);
        }
        std::error_code ignored;
        if (attempt > 0 || (problem != ELOOP && problem != EISDIR && problem != EINVAL && problem != ENXIO) ||
            !std::filesystem::remove(file, ignored)) {
            errno = problem;
            return -1;
        }
    }
}

/// Whether a running copy holds the lock of its data folder. A shared lock asks, and is let go at once.
bool IsLockHeld(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool isHeld = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isHeld;
}

} // namespace

void LaunchOptions::AddFlags(CLI::App& parser, std::string_view name) {
    application.dataFolder = UserDataFolder() / name;
    parser.add_option("--data-dir", application.dataFolder, "Where the save and the settings are kept");
    parser.add_option("--cloud-dir", application.cloudFolder, "The simulated cloud; two data folders can share one");
    parser.add_option_function<std::string>(
        "--size", [this](const std::string& text) { size = ParseSize(text); }, "The picture's size, WxH");
    parser.add_option_function<std::string>(
        "--insets", [this](const std::string& text) { insets = ParseInsets(text); },
        "Pixels that a notch covers at the top and rounded corners at the bottom, TOP[,BOTTOM]");
    parser.add_flag("--debug", application.isDebug, "Lets F1 open the testers' options");
}

StartRefusal::StartRefusal(const std::string& line, std::string newTerm, std::vector<std::string> newArguments)
    : std::runtime_error(line), term(std::move(newTerm)), arguments(std::move(newArguments)) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const std::filesystem::path& sharedFolder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int lockFile = OpenLockFile(folder / "Lock");
    if (lockFile >= 0) {
        descriptors.push_back(lockFile);
    }
    if (lockFile < 0 || access(folder.c_str(), W_OK) != 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        Release();
        throw StartRefusal(fmt::format("The data folder {} cannot be written: {}", folder.string(), reason),
                           "data_folder_unwritable_description", {folder.string(), reason});
    }
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        Release();
        throw StartRefusal(fmt::format("Another copy is already running on the data folder {}", folder.string()),
                           "data_folder_in_use_description", {folder.string()});
    }

    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (!entry.is_directory(ignored) ||
            (!sharedFolder.empty() && std::filesystem::equivalent(entry.path(), sharedFolder, ignored))) {
            continue;
        }
        // Opened through a link, so that what is kept is the folder that it leads to.
        const int descriptor = open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        descriptors.push_back(descriptor);
        // A folder that leads into another data folder is that one's, which keeps its folders only once it has them.
        const std::filesystem::path target = std::filesystem::canonical(entry.path(), ignored);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
            (!std::filesystem::equivalent(target.parent_path(), folder, ignored) &&
             IsLockHeld(target.parent_path() / "Lock"))) {
            Release();
            throw StartRefusal(fmt::format("Another copy is already running on the folder {}, where {} leads",
                                           target.string(), entry.path().string()),
                               "shared_folder_in_use_description", {target.string(), entry.path().string()});
        }
    }
}

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Release() {
    for (const int descriptor : std::exchange(descriptors, {})) {
        close(descriptor);
    }
}

int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& body) {
    // A write past the file size limit would end the process; it fails with EFBIG instead, and is told like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        parser.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
