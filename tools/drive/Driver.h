#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace Engine {
class Renderer;
class Window;
} // namespace Engine

/// A script line, or a step of one, could not be carried out.
struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The hands and eyes of a player, on a stepped clock. Points are screen pixels with y up, as in the engine.
/// A target is the end of an object's path, a label's text in double quotes, or "X,Y" in picture pixels.
class Driver : public Engine::Tracked {
public:
    Driver();
    ~Driver() override;

    /// Throws DriveFailure after a frame that logged an unexpected error.
    void Step(int frames = 1);
    void Play(float seconds);
    /// Says whether the condition came to hold in time. It is asked ten times a second.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);

    bool IsVisible(std::string_view target) const;
    /// A point at which a touch reaches the target, unless it is hidden or something else would get the touch.
    std::optional<Engine::Vec2> TouchPoint(std::string_view target) const;
    static std::optional<Engine::Vec2> TouchPoint(const Engine::SceneObject& object);

    void Tap(Engine::Vec2 point, float heldSeconds = 0);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    void Back();
    /// Pauses, lets the time pass on the boot clock and the wall clock, and resumes. A negative span sets the wall
    /// clock back, and passes no time.
    void Away(double seconds);
    /// Pauses, moves the wall clock alone, back or forward, and resumes.
    void MoveClock(double seconds);
    /// What happens to the clocks once this run has quit: the time that passes before the next, and whether the machine
    /// starts again meanwhile.
    struct Closing {
        double seconds = 1;
        bool reboots = false;
    };
    void Close(Closing newClosing) { closing = newClosing; }
    const Closing& ClosingTime() const { return closing; }

    /// Prints each visible label and tappable thing as a JSON line.
    static void Look();
    /// Fails unless each enabled tappable thing of the hangar and of the HUD's bars lies whole in the open or wholly
    /// out of view: no bar of the HUD lies over any part of it, and nothing of them or of the hangar over its middle. A
    /// screen or a speech over them all is left out.
    static void RequireInTheOpen();
    void Shoot(const std::filesystem::path& file);

    /// Logged errors that contain this text are no failure from now on.
    void Expect(std::string text) { expectedErrors.push_back(std::move(text)); }
    void ThrowIfErrorWasLogged();
    void SetStopsAtErrors(bool stops) { stopsAtErrors = stops; }
    /// Autoplay then reads each page to its end, and fails where a player could not follow a tutorial hand: its
    /// target would not take the touch, or the companion's speech lay over the target.
    void SetChecksHands() { checksHands = true; }
    bool ChecksHands() const { return checksHands; }
    bool HasLoggedError() const { return hasLoggedError; }

private:
    void HandleMessage(const Engine::Log::Message& message);
    /// Pauses, lets the world change, and resumes.
    void WhilePaused(const std::function<void()>& meanwhile);

    std::vector<std::string> expectedErrors;
    std::optional<std::string> newError;
    bool stopsAtErrors = true;
    bool hasLoggedError = false;
    bool checksHands = false;
    Closing closing;

    /// Made for the first picture, so that a run without one needs no GL.
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
};
