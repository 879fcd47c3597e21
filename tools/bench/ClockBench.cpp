#include "engine/core/DateTime.h"

#include <benchmark/benchmark.h>

namespace {

/// A reading of the game's clock, which every timer takes many times a frame, should cost about what a reading of the
/// wall clock does. Both read the machine's own clocks, so filter for them alone: a benchmark that plays the late game
/// leaves the clocks simulated for the rest of the run.
template <Engine::DateTime (*Read)()>
void Reading(benchmark::State& state) {
    if (Engine::WallClock::SimulatedBoot() != 0) {
        state.SkipWithError("The clocks are simulated: run this benchmark alone.");
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Read());
    }
}
BENCHMARK(Reading<Engine::DateTime::UtcNow>)->Name("Clock/Game");
BENCHMARK(Reading<Engine::WallClock::UtcNow>)->Name("Clock/Wall");

} // namespace
