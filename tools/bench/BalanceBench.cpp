/*
 * Times the two halves of getting the balance ready apart: reading the tables, and building a
 * database from tables already read.
 */
#include "gamedata/balance/BalanceDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void ReadBalanceTables(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(BalanceTableSet::Load(false).gameBaseValues.size());
    }
}
BENCHMARK(ReadBalanceTables)->Unit(benchmark::kMillisecond);

/// Start-up waits for this, so it should stay within 50 ms.
void BuildAllBalanceRows(benchmark::State& state) {
    const BalanceTableSet tables = BalanceTableSet::Load(false);
    for ([[maybe_unused]] auto round : state) {
        BalanceDatabase database(tables);
        benchmark::DoNotOptimize(database.GetElevatorBalance(HangarId::FirstHangar, 1));
    }
}
// Real time decides how many rounds run, while the processor time shown covers every thread of the
// process.
BENCHMARK(BuildAllBalanceRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
