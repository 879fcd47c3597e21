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

/// How many frames a second the window draws, for the game's target frame rate: what is asked for, up to 60, or with -1
/// (any number under 1) the platform's default, 30, as on a phone. A window without the focus draws no more than 30.
/// A renderer that cannot keep up draws as often as it can, and the loop sleeps whenever a frame is done early.
int PacedFrameRate(int asked, bool hasFocus);

} // namespace Engine
