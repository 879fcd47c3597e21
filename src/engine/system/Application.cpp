/*
 * Holds the settings and pause state of the process and hands requests to its host through events.
 * Configure() comes before the first DataFolder(), which throws while no folder is set. Pausing,
 * moving to the background and shutting down share FinishWriting(), so that they go on only after
 * waiting for the files.
 */
#include "engine/system/Application.h"

#include "engine/core/Worker.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"

namespace Engine::Application {
namespace {

Options current;
bool isPaused = false;
int targetFrameRate = 60;

// The order counts: the commit comes before the drain, so work it queues is waited for, and the
// log goes last to include messages from both.
void FinishWriting() {
    Preferences::Commit();
    Worker::Drain();
    Log::Deliver();
}

} // namespace

void Configure(Options options) {
    current = std::move(options);
    if (current.cloudFolder.empty()) {
        current.cloudFolder = current.dataFolder / "SimulatedCloud";
    }
    isPaused = false;
    // Preferences loaded under the previous options must not carry over to a new data folder.
    Preferences::Unload();
}

const std::filesystem::path& DataFolder() {
    if (current.dataFolder.empty()) {
        throw InvalidOperation("The application has no data folder yet.");
    }
    return current.dataFolder;
}

const std::filesystem::path& CloudFolder() {
    return current.cloudFolder;
}

bool IsDebug() {
    return current.isDebug;
}

Event<>& OnQuitting() {
    static Event<> event;
    return event;
}

void Shutdown() {
    Guard("quitting", [] { OnQuitting().Raise(); });
    // The save is on disk before any removal hook gets a chance to go wrong.
    FinishWriting();
    Scheduler::StopAll();
    Scenes::DestroyAll();
    // Destroying the scenes runs hooks that may start routines or save again, hence the second
    // stop and the second wait.
    Scheduler::StopAll();
    FinishWriting();
}

bool IsPaused() {
    return isPaused;
}

void SetPaused(bool paused) {
    // The state changes before the notice goes out, so IsPaused() already gives the new answer
    // inside the hooks. Setting the same state again does nothing.
    if (std::exchange(isPaused, paused) != paused) {
        Lifecycle::NotifyPause(paused);
        // A phone may end a paused game without a word, so what the pause has saved must be on disk first.
        if (paused) {
            FinishWriting();
        } else {
            Preferences::Commit();
        }
    }
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

Event<>& OnMoveToBackground() {
    static Event<> event;
    return event;
}

Event<const std::string&>& OnOpenUrl() {
    static Event<const std::string&> event;
    return event;
}

Event<const std::string&>& OnUrlNotOpened() {
    static Event<const std::string&> event;
    return event;
}

void MoveToBackground() {
    FinishWriting();
    OnMoveToBackground().Raise();
}

void OpenUrl(const std::string& url) {
    // The query can hold private details, so the log gets the address only up to the '?'.
    Log::Info("Opening {}", url.substr(0, url.find('?')));
    OnOpenUrl().Raise(url);
}

} // namespace Engine::Application
