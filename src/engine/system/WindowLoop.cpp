#include "engine/system/WindowLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Launch.h"
#include "engine/system/UrlOpener.h"
#include "engine/text/Localization.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <csignal>
#include <ctime>
#include <thread>

namespace Engine {
namespace {

/// The processor time of the whole process so far, on all of its threads.
EdgeSmoothing::Duration ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

using Clock = std::chrono::steady_clock;

constexpr int MaxFrameRate = 60;
constexpr int DefaultFrameRate = 30;
constexpr int PausedPollMilliseconds = 250;

class WindowLoop : public Tracked {
public:
    WindowLoop(Window& newWindow, Vec2i newInsets)
        : window(newWindow), renderer(newWindow, Renderer::Output::Window), insets(newInsets) {
        Application::OnMoveToBackground().Add(this, [this] { window.Minimize(); });
        Application::OnOpenUrl().Add(this, [this](const std::string& url) { urlOpener.Open(url); });
        FitScreen();
    }

    void Run() {
        while (!isClosing) {
            SDL_Event event;
            if (Application::IsPaused() && SDL_WaitEventTimeout(&event, PausedPollMilliseconds)) {
                Handle(event);
            }
            while (SDL_PollEvent(&event)) {
                Handle(event);
            }
            Guard("opening a link", [this] { urlOpener.Poll(); });
            if (!Application::IsPaused() && !isClosing) {
                TurnFrame();
            }
        }
    }

private:
    void TurnFrame() {
        const Clock::time_point now = Clock::now();
        const EdgeSmoothing::Duration processorBefore = ProcessorTime();
        FitScreen();
        const Clock::duration elapsed = now - std::exchange(lastFrame, now);
        Frame::Step(std::chrono::duration<float>(elapsed).count());
        Guard("drawing", [this] { renderer.Draw(); });
        // What the frame cost, without the wait for the display's refresh that showing it may add.
        renderer.Finish();
        const Clock::time_point drawn = Clock::now();
        renderer.Present();

        const int rate = PacedFrameRate(Application::TargetFrameRate(), hasFocus);
        const auto interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
        renderer.SetSmoothsEdges(
            edges.Next(drawn - now, interval, rate < MaxFrameRate, ProcessorTime() - processorBefore));
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    void FitScreen() const { Screen::Resize(window.Size(), insets.x, insets.y); }

    /// SDL also turns SIGINT and SIGTERM, and so SIGHUP and SIGQUIT, into a quit event, and a finger into the mouse.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: isClosing = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus = true;
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus = false;
            Input::FeedPointerCancel();
            break;
        default: break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const {
        if (event.button == SDL_BUTTON_LEFT) {
            (event.state == SDL_PRESSED ? Input::FeedPointerDown : Input::FeedPointerUp)(ToScreen(event.x, event.y));
        }
    }

    static void HandleKey(const SDL_KeyboardEvent& event) {
        static const std::map<SDL_Keycode, Key> keys{{SDLK_ESCAPE, Key::Back},
                                                     {SDLK_AC_BACK, Key::Back},
                                                     {SDLK_RETURN, Key::Enter},
                                                     {SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_F1, Key::Console}};
        const auto key = keys.find(event.keysym.sym);
        if (key != keys.end() && (!event.repeat || key->second == Key::Backspace)) {
            Input::FeedKey(key->second);
        }
    }

    void SetPaused(bool paused) {
        if (paused != Application::IsPaused()) {
            Application::SetPaused(paused);
            Audio::SetPaused(paused);
            lastFrame = Clock::now();
        }
    }

    /// The window's points are not pixels on a dense display, and count y downwards.
    Vec2 ToScreen(int x, int y) const {
        Vec2i points;
        SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
        return Vec2(x, points.y - y) * Vec2(window.Size()) / Vec2(points);
    }

    Window& window;
    Renderer renderer;
    Vec2i insets;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    EdgeSmoothing edges;
    UrlOpener urlOpener;
    /// Until the desktop says otherwise, as one without a window manager never does.
    bool hasFocus = true;
    bool isClosing = false;
};

/// SDL turns SIGTERM and SIGINT into a quit, which saves the game; left alone, a hang-up (the terminal that started the
/// game closed, a logout, a dropped connection) or a quit from the keyboard (Ctrl+\) would end it unsaved. Each is
/// passed on as SIGTERM, from before the window opens: until SDL takes SIGTERM over, that ends the game as before, when
/// there is nothing to save yet. One that was ignored when the game started, as under nohup, stays ignored, and so do
/// both while SIGTERM is.
void EndOnHangUpAndQuitAsOnTerminate() {
    struct sigaction terminate{};
    if (sigaction(SIGTERM, nullptr, &terminate) != 0 || terminate.sa_handler == SIG_IGN) {
        return;
    }
    for (const int ending : {SIGHUP, SIGQUIT}) {
        struct sigaction action{};
        if (sigaction(ending, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) {
            continue;
        }
        action = {};
        action.sa_handler = [](int) { raise(SIGTERM); };
        sigemptyset(&action.sa_mask);
        sigaction(ending, &action, nullptr);
    }
}

/// The desktop's box keeps a line as long as it is given, and a path could take it past the screen's edge. A line ends
/// at a space, or after a Japanese full stop or comma, since Japanese leaves no spaces.
std::string WrapForBox(std::string_view text) {
    constexpr std::size_t MostBytes = 60;
    constexpr std::string_view Stops[]{"。", "、"};
    std::string wrapped;
    std::size_t lineStart = 0;
    bool followsSpace = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        bool endsAtSpace = end < text.size();
        for (const std::string_view stop : Stops) {
            if (const std::size_t at = text.find(stop, start); at != std::string_view::npos && at + stop.size() < end) {
                end = at + stop.size();
                endsAtSpace = false;
            }
        }
        const std::string_view piece = text.substr(start, end - start);
        if (start > 0 && wrapped.size() - lineStart + (followsSpace ? 1 : 0) + piece.size() > MostBytes) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (followsSpace) {
            wrapped += ' ';
        }
        wrapped.append(piece);
        followsSpace = endsAtSpace;
        start = endsAtSpace ? end + 1 : end;
    }
    return wrapped;
}

/// Started from a desktop, a refusal on the terminal is seen by no one, so the same is said in a box, in the device's
/// language, until the player closes it. Without a display the box fails at once and nothing more happens.
void ShowRefusal(const std::string& title, const StartRefusal& refusal) {
    Guard("showing a refusal", [&] {
        Localization::SetCurrentLanguageCode(Localization::DeviceLanguageCode());
        const std::vector<FormatArgument> arguments(refusal.Arguments().begin(), refusal.Arguments().end());
        const std::string translated = FormatList(Localization::Translate(refusal.Term()), arguments);
        std::string text = WrapForBox(translated);
        // A desktop may lack the letters of the player's language, so the line as printed comes too.
        if (translated != refusal.what()) {
            text += "\n\n" + WrapForBox(refusal.what());
        }
        // The box of X draws in the charset of the locale, and under plain C would cut a path at its first letter
        // beyond ASCII, so that it reaches the player whole whatever locale the desktop has.
        setenv("LC_ALL", "C.UTF-8", 1);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    });
}

} // namespace

bool EdgeSmoothing::Next(Duration cost, Duration interval, bool throttled, Duration processorTime) {
    // A return to smooth edges that is late again within 20 seconds doubles the hold, up to some two minutes.
    constexpr int ShortReturnFrames = 1200;
    constexpr int LongestRoughHold = 64 * MeasuredFrames;

    if (std::exchange(isThrottled, throttled) != throttled) {
        isReturn = false;
        Turn(!throttled && (roughCost == Duration::zero() || WouldFit(interval)));
        return smooths;
    }
    ++frames;
    if (frames > SettleFrames) {
        measuredProcessor.at(measuredFrames) = processorTime;
        measured.at(measuredFrames++) = cost;
    }
    if (measuredFrames < MeasuredFrames) {
        return smooths;
    }
    const auto medianOf = [](std::array<Duration, MeasuredFrames>& durations) {
        const auto middle = durations.begin() + MeasuredFrames / 2;
        std::ranges::nth_element(durations, middle);
        return *middle;
    };
    const Duration median = medianOf(measured);
    const Duration processorMedian = medianOf(measuredProcessor);
    measuredFrames = 0;
    if (smooths) {
        smoothCost = median;
        smoothProcessor = processorMedian;
        if (median > interval || processorMedian > interval * MostSmoothingProcessors) {
            const bool isShortReturn = isReturn && frames < ShortReturnFrames;
            roughHold = isShortReturn ? std::min(roughHold * 2, LongestRoughHold) : SettleFrames + MeasuredFrames;
            roughCost = Duration::zero();
            Turn(false);
        }
        return smooths;
    }
    // The first rough frames after smooth ones tell what smoothing adds, at much the same load.
    if (roughCost == Duration::zero() && smoothCost > Duration::zero()) {
        smoothingFactor = std::clamp(smoothCost / median, 1.0, 4.0);
        if (processorMedian > Duration::zero()) {
            processorFactor = std::clamp(smoothProcessor / processorMedian, 1.0, 4.0);
        }
    }
    roughCost = median;
    roughProcessor = processorMedian;
    if (!isThrottled && frames >= roughHold && WouldFit(interval)) {
        isReturn = true;
        Turn(true);
    }
    return smooths;
}

void EdgeSmoothing::Turn(bool smoothed) {
    smooths = smoothed;
    frames = 0;
    measuredFrames = 0;
}

bool EdgeSmoothing::WouldFit(Duration interval) const {
    constexpr double RoomToSpare = 0.8;
    return roughCost * smoothingFactor < interval * RoomToSpare &&
           roughProcessor * processorFactor < interval * MostSmoothingProcessors * RoomToSpare;
}

int PacedFrameRate(int asked, bool hasFocus) {
    const int rate = asked > 0 ? std::min(asked, MaxFrameRate) : DefaultFrameRate;
    return hasFocus ? rate : std::min(rate, DefaultFrameRate);
}

int RunInWindow(int argc, char** argv, const std::string& title, const std::function<void()>& start) {
    // A closed pipe where the output went, as after ./play | head, must not end the game: a write to it fails instead,
    // and the log leaves it at that.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string name = CLI::detail::to_lower(title);
    CLI::App parser(title, name);
    LaunchOptions options;
    options.AddFlags(parser, name);

    std::optional<StartRefusal> refusal;
    const int status = RunProgram(parser, argc, argv, [&] {
        try {
            return RunInWindow(options, title, start);
        } catch (const StartRefusal& refused) {
            refusal = refused;
            throw;
        }
    });
    // Only once the line is on the terminal.
    if (refusal) {
        ShowRefusal(title, *refusal);
    }
    return status;
}

int RunInWindow(const LaunchOptions& options, const std::string& title, const std::function<void()>& start) {
    EndOnHangUpAndQuitAsOnTerminate();
    // The window comes first, so that a machine without GL is left as it was.
    Window window(title, options.size);
    Application::Configure(options.ApplicationOptions());
    const DataFolderLock lock(Application::DataFolder(), Application::CloudFolder());
    Log::SetPrintedLevel(options.application.isDebug ? Log::Level::Info : Log::Level::Error);
    Audio::Open();

    WindowLoop loop(window, options.insets);
    start();
    loop.Run();

    Application::Shutdown();
    Audio::Close();
    return EXIT_SUCCESS;
}

} // namespace Engine
