/*
 * Turns the command line into start options, finds the default data folder, and claims that folder
 * for one process with flock. The claim starts with the folder's "Lock" file and goes on to the
 * folders inside it, whose descriptors stay open as long as the lock object lives. Locks that
 * succeed join a process-wide set under one mutex, through which folders made later are claimed
 * too. What prevents a start is thrown as a StartRefusal, which RunProgram turns into a line on
 * stderr and a failing status.
 */
#include "engine/system/Launch.h"

#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fmt/format.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

/// The user's own folder for data, as the XDG rules have it. Without a home that is a whole path, the one that the
/// password database gives, rather than wherever the program was started.
std::optional<std::filesystem::path> UserDataFolder() {
    // The XDG rules ask for an absolute path, so an empty or relative value counts as unset, and
    // HOME is tried next.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
        return folder;
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".local/share";
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit, so the buffer doubles, 16384 to 32768 and so on,
    // and growth stops once it has reached 1 MiB. A user without an entry leaves `found` null.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1 << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (found && found->pw_dir && *found->pw_dir == '/') {
        return std::filesystem::path(found->pw_dir) / ".local/share";
    }
    return std::nullopt;
}

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char rest = 0;
    // Exactly two conversions must succeed: "540x960" gives 2, while "540x960p" gives 3, since %c
    // catches the extra letter. Five digits fail too: "540x12345" leaves the 5 for %c.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2 || size.x < 90 || size.y < 160) {
        throw CLI::ValidationError("--size", "expected something like 540x960");
    }
    return size;
}

Vec2i ParseInsets(const std::string& text) {
    Vec2i insets{0};
    char rest = 0;
    // "60" gives 1 and leaves the bottom at 0, "60,30" gives 2, and "60,30,5" gives 3 and is
    // refused.
    const int count = std::sscanf(text.c_str(), "%4d,%4d%c", &insets.x, &insets.y, &rest);
    if ((count != 1 && count != 2) || insets.x < 0 || insets.y < 0) {
        throw CLI::ValidationError("--insets", "expected the pixels covered at the top and the bottom, as 60,30");
    }
    return insets;
}

/// The locks that this process holds, which keep each folder made in their data folders from then on.
std::set<DataFolderLock*>& LiveLocks() {
    static std::set<DataFolderLock*> locks;
    return locks;
}

std::mutex& LiveLocksMutex() {
    static std::mutex mutex;
    return mutex;
}

/// Whether a running copy holds the lock of its data folder. A shared lock asks, and is let go at once.
bool IsLockHeld(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Only EWOULDBLOCK tells of another holder; any other failure counts as not held. Without
    // LOCK_NB this would wait until the holder ends.
    const bool isHeld = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return isHeld;
}

} // namespace

int OpenLockFile(const std::filesystem::path& file) {
    for (int attempt = 0;; ++attempt) {
        // O_CLOEXEC keeps the descriptor from programs that this process starts: a flock lasts
        // while any copy of its descriptor is open, so such a program could hold the folder after
        // the game has ended.
        const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat status{};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            return descriptor;
        }
        // A name that opened but is no plain file, such as a pipe, has no errno of its own and is
        // given EINVAL, which the test below takes as a reason to remove it.
        const int problem = descriptor >= 0 ? EINVAL : errno;
        if (descriptor >= 0) {
            close(descriptor);
        }
        std::error_code ignored;
        // One removal and one more try, so this cannot go round for ever. A link is removed
        // itself, not its target, and a folder only when it is empty.
        if (attempt > 0 || (problem != ELOOP && problem != EISDIR && problem != EINVAL && problem != ENXIO) ||
            !std::filesystem::remove(file, ignored)) {
            // Closing and removing may have changed errno, which the caller reads.
            errno = problem;
            return -1;
        }
    }
}

void LaunchOptions::AddFlags(CLI::App& parser, std::string_view name) {
    // The options below write straight into this object, so it must stay where it is until the
    // parser has run. The name must be set before ApplicationOptions() builds the default folder
    // from it.
    defaultName = name;
    parser.add_option("--data-dir", application.dataFolder, "Where the save and the settings are kept");
    parser.add_option("--cloud-dir", application.cloudFolder, "The simulated cloud; two data folders can share one");
    parser.add_option_function<std::string>(
        "--size", [this](const std::string& text) { size = ParseSize(text); }, "The picture's size, WxH");
    parser.add_option_function<std::string>(
        "--insets", [this](const std::string& text) { insets = ParseInsets(text); },
        "Pixels that a notch covers at the top and rounded corners at the bottom, TOP[,BOTTOM]");
    parser.add_flag("--debug", application.isDebug, "Lets F1 open the testers' options");
}

Application::Options LaunchOptions::ApplicationOptions() const {
    Application::Options options = application;
    if (options.dataFolder.empty()) {
        // Asked only when no folder was given, so that --data-dir works for a user without a home.
        const std::optional<std::filesystem::path> folder = UserDataFolder();
        if (!folder) {
            throw StartRefusal(
                "No home folder is known to keep the game's data in: set HOME, or start the game with --data-dir",
                "home_folder_unknown_description", {});
        }
        options.dataFolder = *folder / defaultName;
    }
    return options;
}

StartRefusal::StartRefusal(const std::string& line, std::string newTerm, std::vector<std::string> newArguments)
    : std::runtime_error(line), term(std::move(newTerm)), arguments(std::move(newArguments)) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& newFolder, const std::filesystem::path& newSharedFolder)
    : folder(newFolder), sharedFolder(newSharedFolder) {
    std::error_code error;
    // A failure here is not final: it shows when the lock file cannot be opened or the folder
    // cannot be written, and its message is then preferred to errno's.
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
    // Held from the first look at the folders until this lock is in the set. A thread that makes a
    // folder meanwhile waits in KeepNewFolders() and then finds this lock there, so the folder is
    // not missed.
    const std::scoped_lock guard(LiveLocksMutex());
    try {
        KeepFolders();
    } catch (const StartRefusal&) {
        // The destructor does not run for a constructor that throws, so what was claimed so far is
        // let go here.
        Release();
        throw;
    }
    LiveLocks().insert(this);
}

DataFolderLock::~DataFolderLock() {
    const std::scoped_lock guard(LiveLocksMutex());
    // Out of the set before its descriptors close, under the mutex, so that KeepNewFolders() on
    // another thread cannot meet a lock that is going away.
    LiveLocks().erase(this);
    Release();
}

void DataFolderLock::KeepNewFolders() {
    const std::scoped_lock guard(LiveLocksMutex());
    for (DataFolderLock* const lock : LiveLocks()) {
        try {
            lock->KeepFolders();
        } catch (const StartRefusal& refusal) {
            // The program is already running by now, so a refusal becomes a warning, and the other
            // locks still get their turn.
            Log::Warning("{}", refusal.what());
        }
    }
}

// Called with the mutex held, since it changes the descriptors and the kept folders. It may run
// again and again, and claims only what is new.
void DataFolderLock::KeepFolders() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        // A flock belongs to one opening of a folder, so opening a kept folder again would clash
        // with this process's own lock and look like another copy.
        if (keptFolders.contains(entry.path()) || !entry.is_directory(ignored) ||
            (!sharedFolder.empty() && std::filesystem::equivalent(entry.path(), sharedFolder, ignored))) {
            continue;
        }
        // Opened through a link, so that what is kept is the folder that it leads to.
        const int descriptor = open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        // A folder that leads into another data folder is that one's, which keeps each of its folders once made.
        const std::filesystem::path target = std::filesystem::canonical(entry.path(), ignored);
        // With A/Saves leading to B/Saves, the parent is B, and B/Lock is asked as well, since the
        // copy on B may not have claimed Saves yet. The folder's own Lock is not asked: this
        // process holds it, and it would seem taken.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
            (!std::filesystem::equivalent(target.parent_path(), folder, ignored) &&
             IsLockHeld(target.parent_path() / "Lock"))) {
            close(descriptor);
            throw StartRefusal(fmt::format("Another copy is already running on the folder {}, where {} leads",
                                           target.string(), entry.path().string()),
                               "shared_folder_in_use_description", {target.string(), entry.path().string()});
        }
        descriptors.push_back(descriptor);
        keptFolders.insert(entry.path());
    }
}

void DataFolderLock::Release() {
    // Closing a descriptor lets its lock go. The list is emptied first, so a second call closes
    // nothing twice.
    for (const int descriptor : std::exchange(descriptors, {})) {
        close(descriptor);
    }
    keptFolders.clear();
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
        // Unchecked, as the log's lines are: a closed pipe or a full disk there is no reason to fail otherwise.
        const std::string line = fmt::format("{}: {}\n", parser.get_name(), error.what());
        std::fwrite(line.data(), 1, line.size(), stderr);
        return EXIT_FAILURE;
    }
}

} // namespace Engine
