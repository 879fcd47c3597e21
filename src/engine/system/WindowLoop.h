#pragma once

#include <array>
#include <chrono>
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

/// Whether a window smooths the edges of the 3D world, decided from what its frames cost. A throttled window (without
/// the focus, or with power saving) never does: a software renderer pays for four samples a pixel, in frames that the
/// player is not watching. A window drawn at its full rate smooths while a smoothed frame fits in its interval, and
/// turns rough once most of its frames have been late for two seconds; back on rough edges, it smooths again once the
/// rough frames, scaled by what smoothing was seen to add, would fit with a fifth to spare. A window that turns rough
/// again soon after it smoothed holds its rough edges twice as long each time, so that a machine whose load comes and
/// goes does not flicker between the two. Smooth edges may also take no more than two processors' time: a software
/// renderer whose smoothed frames fit only by colouring on many threads at once pays some twice the processor time of
/// rough ones for them, in a window that may be left open for hours. A graphics card spends next to none of it.
class EdgeSmoothing {
public:
    using Duration = std::chrono::duration<double>;

    /// After each frame: what making and drawing it took, the interval that it had, whether the window is throttled
    /// now, and the processor time that the whole process spent on it meanwhile, on all of its threads. Returns
    /// whether the next frame smooths its edges.
    bool Next(Duration cost, Duration interval, bool isThrottled, Duration processorTime = Duration::zero());
    bool Smooths() const { return smooths; }

private:
    /// Frames left out after a turn, while the rebuilt target settles, and then frames whose median counts, so that a
    /// hitch of loading does not.
    static constexpr int SettleFrames = 30;
    static constexpr int MeasuredFrames = 120;
    /// Before smoothing has been measured, as the software renderer's benchmark finds it.
    static constexpr double FirstSmoothingFactor = 1.4;
    /// The processors' time, in intervals, that smoothed frames may take.
    static constexpr double MostSmoothingProcessors = 2;

    void Turn(bool smoothed);
    bool WouldFit(Duration interval) const;

    bool smooths = true;
    bool isThrottled = false;
    /// Frames since the last turn, and the costs of those measured once it had settled.
    int frames = 0;
    std::array<Duration, MeasuredFrames> measured{};
    std::array<Duration, MeasuredFrames> measuredProcessor{};
    int measuredFrames = 0;
    /// What each kind of frame was last seen to cost, zero until measured, and how much dearer a smoothed one is.
    Duration smoothCost{0};
    Duration roughCost{0};
    double smoothingFactor = FirstSmoothingFactor;
    /// The same for the processor time.
    Duration smoothProcessor{0};
    Duration roughProcessor{0};
    double processorFactor = FirstSmoothingFactor;
    /// How many frames rough edges are held at least, and whether the smooth ones now are a return from rough.
    int roughHold = SettleFrames + MeasuredFrames;
    bool isReturn = false;
};

} // namespace Engine
