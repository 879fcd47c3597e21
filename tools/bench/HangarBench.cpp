// The fullest hangar, at 540x1170. With GALLIUM_NOOP=1 in the environment Mesa draws nothing, and what is left is the
// game's own work up to its GL calls.

#include "app/GameSession.h"
#include "bench/LateGame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "ui/hud/PersistentUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "universe/UniverseMap.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>
#include <time.h>

using namespace Engine;

namespace {

/// The frames of each run of the drawn hangar: 600, or FRAMES from the environment.
int DrawnFrames() {
    const char* frames = std::getenv("FRAMES");
    return frames != nullptr && std::atoi(frames) > 0 ? std::atoi(frames) : 600;
}

/// The game with a hidden window to draw in.
struct DrawnGame {
    DrawnGame() {
        constexpr int FramesOfLogos = 120;
        game.PlayToTheFullestHangar();
        for (int frame = 0; frame < FramesOfLogos; ++frame) {
            Turn();
        }
    }

    void Turn() {
        Frame::Step();
        renderer.Draw();
        renderer.Finish();
    }

    LateGame game;
    Window window{"Novaquill", Screen::Size(), Window::Visibility::Hidden};
    Renderer renderer{window};
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The frames' times by the clock, and by the processor time of the thread that makes them, which a machine with more
/// work than processors does not stretch by the time the thread waits for one.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
    std::vector<double> times;
    std::vector<double> processorTimes;
    for ([[maybe_unused]] auto iteration : state) {
        const double processorStart = ThreadMilliseconds();
        times.push_back(MillisecondsOf(frame));
        processorTimes.push_back(ThreadMilliseconds() - processorStart);
    }
    std::ranges::sort(times);
    std::ranges::sort(processorTimes);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["cpu_p99_ms"] = processorTimes[processorTimes.size() * 99 / 100];
}

void HangarUndrawn(benchmark::State& state) {
    const LateGame game;
    game.PlayToTheFullestHangar();
    MeasureFrames(state, [] { Frame::Step(); });
}

/// Besides the frames' times, the share of the frames that started from the kept picture of the still world, that of
/// the last third, and how often the picture was let go for what its copies cost, the logos' frames included.
void HangarDrawn(benchmark::State& state, bool smoothsEdges) {
    DrawnGame drawn;
    drawn.renderer.SetSmoothsEdges(smoothsEdges);
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    const std::int64_t lastThird = state.max_iterations - state.max_iterations / 3;
    std::int64_t frames = 0;
    std::int64_t keptFrames = 0;
    std::int64_t keptLastFrames = 0;
    MeasureFrames(state, [&] {
        drawn.Turn();
        mostDrawCalls = std::max(mostDrawCalls, drawn.renderer.DrawCalls());
        mostTriangles = std::max(mostTriangles, drawn.renderer.Triangles());
        const bool isKept = drawn.renderer.StartedFromKeptPicture();
        keptFrames += isKept ? 1 : 0;
        keptLastFrames += isKept && frames >= lastThird ? 1 : 0;
        ++frames;
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["triangles"] = mostTriangles;
    state.counters["kept_share"] = static_cast<double>(keptFrames) / static_cast<double>(frames);
    state.counters["kept_last_share"] =
        static_cast<double>(keptLastFrames) / static_cast<double>(frames - std::min(frames, lastThird));
    state.counters["let_go"] = drawn.renderer.KeptPicturesLetGo();
    state.counters["resident_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The slowest frame of a screen's first opening, and of its second.
void OpenScreen(benchmark::State& state, const char* button) {
    DrawnGame drawn;
    const auto open = [&] {
        double slowest = MillisecondsOf([&] {
            GameSession::Current()->PersistentUI()->Object().Find(button)->Get<Button>()->Click();
            drawn.Turn();
        });
        for (int frame = 0; frame < 40; ++frame) {
            slowest = std::max(slowest, MillisecondsOf([&] { drawn.Turn(); }));
        }
        CloseableUIManager::Current()->Close();
        LateGame::Play(1);
        return slowest;
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["first_ms"] = open();
        state.counters["again_ms"] = open();
    }
}

/// Each hangar in turn, for the first time, up to its first picture.
void EnterHangar(benchmark::State& state) {
    DrawnGame drawn;
    GameSession& session = *GameSession::Current();
    std::size_t next = 0;
    MeasureFrames(state, [&] {
        session.ChangeGameContext(session.AvailableHangars().at(next++));
        drawn.Turn();
    });
}

BENCHMARK(HangarUndrawn)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HangarDrawn, Smooth, true)->Iterations(DrawnFrames())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HangarDrawn, Rough, false)->Iterations(DrawnFrames())->Unit(benchmark::kMillisecond);
BENCHMARK(EnterHangar)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Challenges, "//ChallengesTab/Button")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Research, "//ResearchTab/Button")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Leaders, "//LeadersTab/Button")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Shop, "//ShopTab/Button")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Map, "//MapTab/Button")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Settings, "//SettingsButton")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
