#include "engine/system/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstring>

extern char** environ;

namespace Engine {
namespace {

/// An opener that finds nothing to open an address says so at once.
constexpr std::chrono::seconds GivesUpWithin{10};

} // namespace

void UrlOpener::Open(const std::string& url) {
    std::string program = opener;
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("No {} to open the link: {}", opener, std::strerror(error));
        Application::OnUrlNotOpened().Raise(url);
        return;
    }
    running.push_back({process, url, std::chrono::steady_clock::now()});
}

void UrlOpener::Poll() {
    for (auto entry = running.begin(); entry != running.end();) {
        int status = 0;
        const pid_t ended = waitpid(entry->process, &status, WNOHANG);
        if (ended == 0) {
            ++entry;
            continue;
        }
        const std::string url = entry->url;
        const bool isEarly = std::chrono::steady_clock::now() - entry->started < GivesUpWithin;
        entry = running.erase(entry);
        // Where the process cannot be waited for, nothing is known of how it went. An opener that waited for the
        // browser that it started ends with the browser, however that went.
        if (ended > 0 && isEarly && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            Log::Warning("{} could not open the link (status {})", opener, status);
            Application::OnUrlNotOpened().Raise(url);
        }
    }
}

} // namespace Engine
