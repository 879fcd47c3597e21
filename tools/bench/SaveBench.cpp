#include "app/GameSession.h"
#include "bench/LateGame.h"
#include "engine/core/Worker.h"

#include <benchmark/benchmark.h>

namespace {

/// The budget is 1 s. Assets stay loaded, so filter for it alone to measure a cold start.
void StartUp(benchmark::State& state) {
    const LateGame game;
    for ([[maybe_unused]] auto iteration : state) {
        game.PlayToTheMap();
    }
}

/// The main thread's share of a save. The budget is 3 ms.
void SaveLateGame(benchmark::State& state) {
    const LateGame game;
    game.PlayToTheMap();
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
