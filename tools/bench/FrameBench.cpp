/*
 * Measures what a frame costs when nothing in a large scene changes, in time and in heap blocks
 * taken by the thread that steps it.
 */
#include "bench/Allocations.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

Routine Sleep() {
    // About 31 years, so no routine wakes during a run.
    co_await Seconds(1e9f);
}

/// 5,000 objects, 500 waiting routines and 300 widgets, none of which changes.
void QuietFrame(benchmark::State& state) {
    const auto world = SceneObject::Create("World");
    for (int index = 0; index < 5000; ++index) {
        const auto component = SceneObject::Create("Object", world)->Add<Component>();
        if (index < 500) {
            component->StartRoutine(Sleep());
        }
    }
    Instantiate(Template::Parse(R"(
        Canvas: {}
        ColumnLayout: {}
        children:
          Row${i}: {repeat: 100, use: Kit/Button, text: "Row ${i}"})"),
                world);
    // These frames take the work of the first updates, so that neither the time nor the count
    // below includes it.
    Frame::Step();
    Frame::Step();

    const std::size_t allocationsBefore = Allocations();
    for (auto _ : state) {
        Frame::Step();
    }
    // The total over all measured frames, not a figure per frame.
    state.counters["allocations"] = static_cast<double>(Allocations() - allocationsBefore);
    Scenes::DestroyAll();
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

} // namespace
