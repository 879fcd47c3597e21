#include "engine/system/Launch.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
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

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor = open((folder / "Lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Another copy is already running on the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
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
