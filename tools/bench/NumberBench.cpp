#include "bench/Allocations.h"
#include "foundation/Number.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>

namespace {

/// Amounts from 1 to a trillion, so that sums have to align their operands and results to be normalised.
template <class T>
std::vector<T> MakeAmounts(unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> exponent(0, 12);
    std::vector<T> amounts(256);
    std::ranges::generate(amounts, [&] { return T(std::pow(10.0, exponent(generator))); });
    return amounts;
}

/// A Number should add within 10 times, and multiply within 4 times, the cost of a double.
///
/// A double's loop is so short that where it falls decides its speed: across a boundary of the 64 bytes that the
/// processor decodes together it takes twice as long. Each loop starts on such a boundary, so that every build of
/// this file measures the same work whatever code comes before it.
template <class T, class Operation>
void Arithmetic(benchmark::State& state) {
    const std::vector<T> left = MakeAmounts<T>(1);
    const std::vector<T> right = MakeAmounts<T>(2);
    while (state.KeepRunningBatch(std::ssize(left))) {
        [[clang::code_align(64)]] for (std::size_t index = 0; index < left.size(); ++index) {
            T result = Operation()(left[index], right[index]);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(Arithmetic<double, std::plus<>>)->Name("Add/double");
BENCHMARK(Arithmetic<Number, std::plus<>>)->Name("Add/Number");
BENCHMARK(Arithmetic<double, std::multiplies<>>)->Name("Multiply/double");
BENCHMARK(Arithmetic<Number, std::multiplies<>>)->Name("Multiply/Number");

/// The short text should take at most twice what a double's shortest text takes, and no heap for a short text.
void NiceString(benchmark::State& state) {
    const std::vector<Number> amounts = MakeAmounts<Number>(1);
    const std::size_t allocationsBefore = Allocations();
    while (state.KeepRunningBatch(std::ssize(amounts))) {
        for (const Number& amount : amounts) {
            benchmark::DoNotOptimize(amount.ToNiceString());
        }
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(Allocations() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(NiceString)->Name("NiceString/Number");

void ShortestText(benchmark::State& state) {
    std::vector<double> amounts;
    std::ranges::transform(MakeAmounts<Number>(1), std::back_inserter(amounts), &Number::ToDouble);
    std::array<char, 32> text{};
    while (state.KeepRunningBatch(std::ssize(amounts))) {
        for (const double amount : amounts) {
            benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), amount).ptr);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(ShortestText)->Name("NiceString/double");

} // namespace
