#pragma once

#include <functional>
#include <string>

namespace Engine {

struct LaunchOptions;

/// The whole life of a game in a window: reads the command line, opens the window and the sound, calls `start`, and
/// turns frames until the player closes it or a signal asks it to end. Returns the exit status.
int RunInWindow(int argc, char** argv, const std::string& title, const std::function<void()>& start);

/// The same, for a tool that has read its command line itself. Throws where `RunInWindow` prints one line.
int RunInWindow(const LaunchOptions& options, const std::string& title, const std::function<void()>& start);

} // namespace Engine
