#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>

/// The process: where it keeps things, and its pause and quit.
namespace Engine::Application {

struct Options {
    std::filesystem::path dataFolder;
    /// Where the stand-ins for outside services keep what two devices would share.
    std::filesystem::path cloudFolder;
    bool isDebug = false;
};

void Configure(Options options);
const std::filesystem::path& DataFolder();
const std::filesystem::path& CloudFolder();
bool IsDebug();

/// Raised once at a proper exit, while everything is still there. Background work is drained afterwards.
Event<>& OnQuitting();
/// Raises OnQuitting, destroys every scene and waits for the files.
void Shutdown();

bool IsPaused();
/// Calls every active component's OnAppPause when the state changes.
void SetPaused(bool paused);

/// At most 60 frames a second are drawn, whatever is asked for; -1 is the platform's default (`PacedFrameRate`).
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Requests to whatever hosts the game. The window obeys them; without one nothing happens.
Event<>& OnMoveToBackground();
Event<const std::string&>& OnOpenUrl();
/// Raised by the host when nothing could open the address, as on a computer without a browser. The drive tool, which
/// has none, raises it for every address.
Event<const std::string&>& OnUrlNotOpened();
/// Minimises the window, once the queued files are on disk.
void MoveToBackground();
void OpenUrl(const std::string& url);

} // namespace Engine::Application
