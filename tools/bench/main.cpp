/*
 * Runs the registered benchmarks.
 */
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Warning);
    // Flags such as --benchmark_filter must be parsed before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
