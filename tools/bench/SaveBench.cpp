#include "app/GameSession.h"
#include "app/StartGame.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/scene/Frame.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "universe/UniverseMap.h"

#include <benchmark/benchmark.h>

namespace {

/// A data folder that holds the late-game save, with fifteen hangars of fifteen floors.
class LateGameFolder {
public:
    LateGameFolder() : folder(std::filesystem::temp_directory_path() / ("novaquill-" + Engine::Random::NewGuid())) {
        Engine::Application::Configure({folder});
        Engine::Screen::Resize({540, 1170});
        Engine::WallClock::Simulate(*Engine::DateTime::FromIso("2030-01-07T12:00:00Z"));
        PersistenceFileManager::WriteAllText(Persistence::TargetPath(),
                                             Engine::Assets::ReadText("../tests/saves/LateGame.json").value());
        Engine::Worker::Drain();
    }

    ~LateGameFolder() {
        Engine::Application::Shutdown();
        std::filesystem::remove_all(folder);
    }

private:
    std::filesystem::path folder;
};

/// Frames are not waited for, so this takes only as long as the work in them.
bool PlayToTheMap() {
    constexpr int MostFrames = 600;

    StartGame();
    for (int frame = 0; frame < MostFrames; ++frame) {
        Engine::Frame::Step();
        const Engine::Ref<GameSession> session = GameSession::Current();
        if (session && session->UniverseMap() && session->UniverseMap()->IsOpen()) {
            return true;
        }
    }
    return false;
}

/// The budget is 1 s. It runs once and first, because assets stay loaded: filter for it alone to measure a cold start.
void StartUp(benchmark::State& state) {
    const LateGameFolder folder;
    for ([[maybe_unused]] auto iteration : state) {
        if (!PlayToTheMap()) {
            state.SkipWithError("The game did not start.");
        }
    }
}

/// The main thread's share of a save. The budget is 3 ms.
void SaveLateGame(benchmark::State& state) {
    const LateGameFolder folder;
    if (!PlayToTheMap()) {
        state.SkipWithError("The game did not start.");
    }
    for ([[maybe_unused]] auto iteration : state) {
        GameSession::Current()->Save(false);
        state.PauseTiming();
        Engine::Worker::Drain();
        state.ResumeTiming();
    }
}

BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLateGame)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
