#include "gamedata/balance/BalanceDatabase.h"

#include <benchmark/benchmark.h>

namespace {

/// Start-up waits for this, so it should stay within 50 ms.
void BuildAllBalanceRows(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        BalanceDatabase database(BalanceTableSet::Load(false));
        benchmark::DoNotOptimize(database);
    }
}
BENCHMARK(BuildAllBalanceRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
