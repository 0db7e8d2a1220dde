// The skid-mark ring full: the time of a step that adds one mark and rebuilds the mesh of 1023
// quads, and the heap allocations of a step (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Core.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "game/vehicles/WheelSkidMarkManager.h"

namespace {

using Orvan::Kel::FPS::WheelSkidMarkManager;

void BM_StepWithAFullRingOfSkidMarks(benchmark::State& state) {
    eng::Engine engine;
    WheelSkidMarkManager& marks = WheelSkidMarkManager::Instance();
    int last = -1, i = 0;
    auto lay = [&] {
        const float a = 0.01f * static_cast<float>(i++);
        last = marks.AddSkidMark({50 * std::cos(a), 0, 50 * std::sin(a)}, eng::Vector3::up, 0.7f, 0.17f, last);
    };
    while (i < 2 * WheelSkidMarkManager::MAX_MARKS) lay();
    engine.Frame(0.02f);
    const long before = allocationCount.load();
    long steps = 0;
    for (auto _ : state) {
        lay();
        engine.Frame(0.02f);
        ++steps;
    }
    state.counters["allocations_per_step"] = static_cast<double>(allocationCount.load() - before) / static_cast<double>(steps);
    state.counters["quads"] = marks.mesh().vertexCount() / 4.0;
}
BENCHMARK(BM_StepWithAFullRingOfSkidMarks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
