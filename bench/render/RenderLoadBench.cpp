// A frame of a busy map (2,000 boxes, 300 jointed characters) with the headless renderer: what
// the renderer costs a headless run (each renderer's per-frame preparation, no drawing).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/BusyMap.h"

namespace {

void BM_BusyMapHeadlessFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::RenderOptions options;
    options.headless = true;
    engine.AddSystem<eng::RenderSystem>(options);
    eng::test::BuildCrowd();
    engine.Frame(0.02f);
    for (auto _ : state) engine.Frame(0.02f);
}
BENCHMARK(BM_BusyMapHeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
