// The cost of the engine's per-frame dispatch, and proof that a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Core.h"

namespace {

constexpr int COMPONENTS = 10000;

class Spinner : public eng::Component {
public:
    void Update() override { angle += eng::Time::deltaTime(); }
    float angle = 0;
};

class Mover : public eng::Component {
public:
    void Update() override { transform().SetLocalPosition({eng::Time::time(), 0, 0}); }
};

void BuildScene(int count) {
    eng::GameObject& root = eng::GameObject::Create("root");
    for (int i = 0; i < count; ++i) eng::GameObject::Create("spinner", &root.transform()).AddComponent<Spinner>();
}

// Nanoseconds per component Update call, including the list walk.
void BM_UpdateDispatch(benchmark::State& state) {
    eng::Engine engine;
    BuildScene(COMPONENTS);
    engine.Frame(0.016f);
    for (auto _ : state) engine.Frame(0.016f);
    state.SetItemsProcessed(state.iterations() * COMPONENTS);
    state.counters["ns_per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * COMPONENTS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// A whole headless frame with 10,000 updating components, some moving their transforms.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    eng::Engine engine;
    BuildScene(COMPONENTS / 2);
    for (int i = 0; i < COMPONENTS / 2; ++i) eng::GameObject::Create("mover").AddComponent<Mover>();
    engine.RunFrames(3, 0.016f);
    const size_t before = allocationCount.load();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(0.016f);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
