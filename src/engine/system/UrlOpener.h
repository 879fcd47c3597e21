#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

/// Hands addresses to the desktop's opener, one process each with no shell between, and hears how each ends. An
/// opener that cannot be started, or that gives up because nothing can show the address, is told through
/// Application::OnUrlNotOpened; one still running, or that ends only after a while, is taken to have shown it.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : opener(std::move(program)) {}
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    void Open(const std::string& url);
    /// Reports the openers that have ended since; costs nothing while none is running.
    void Poll();
    bool IsWaiting() const { return !running.empty(); }

private:
    struct Running {
        pid_t process;
        std::string url;
        std::chrono::steady_clock::time_point started;
    };

    std::string opener;
    std::vector<Running> running;
};

} // namespace Engine
