// Spawning and clearing 1,000 characters through the object pool, as the spawn gun and the
// HUD's clear-all button do: the time of one spawn and the heap allocations of a spawn that
// reuses a pooled instance.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/support/AllocationCounter.h"
#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"
#include "game/core/BatchUpdateController.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"

namespace {

constexpr int CHARACTERS = 1000;

struct SpawnScene {
    eng::Engine engine;
    GameController* game = nullptr;
    ObjectorPooling* pool = nullptr;

    explicit SpawnScene(bool physics = true) {
        if (physics) engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::TweenSystem>();
        RegisterContent({KEL_CONTENT_DIR "/data", {}});  // the shipped catalogue and templates
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        game = eng::Template("Game", [](eng::GameObject& r) { r.AddComponent<GameController>(); })
                   .Instantiate()
                   .GetComponent<GameController>();
        pool = eng::Template("Pools", [](eng::GameObject& r) {
                   r.AddComponent<ObjectorPooling>().temps[TypeObject::Enemies] = {{"Zombie", eng::Template::Find("Zombie")}};
               })
                   .Instantiate()
                   .GetComponent<ObjectorPooling>();
        game->OnSelectedType(TypeObject::Enemies);
        game->OnSelectedItem("Zombie");
    }

    // Spawns on a grid; returns the heap allocations made by the spawns alone.
    long SpawnAll() {
        const long before = allocationCount.load();
        for (int i = 0; i < CHARACTERS; ++i)
            game->Spawn({static_cast<float>(i % 40) * 2, 0, static_cast<float>(i / 40) * 2});
        return allocationCount.load() - before;
    }
    void ClearAll() {
        pool->ClearAll();
        engine.Frame(0.02f);
    }
};

void BM_SpawnCreatingInstances(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SpawnScene scene;
        state.ResumeTiming();
        scene.SpawnAll();
        state.PauseTiming();
        scene.ClearAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * CHARACTERS);
}
BENCHMARK(BM_SpawnCreatingInstances)->Unit(benchmark::kMillisecond)->Iterations(3);

// Without a physics world the bodies and colliders have nowhere to enter, which leaves what the
// sandbox itself does per spawn.
void SpawnReusingInstances(benchmark::State& state, bool physics) {
    SpawnScene scene(physics);
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        scene.SpawnAll();
        scene.ClearAll();
    }
    long allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocations += scene.SpawnAll();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        scene.ClearAll();
        state.ResumeTiming();
    }
    const double spawns = static_cast<double>(state.iterations()) * CHARACTERS;
    state.counters["us_per_spawn"] = seconds * 1e6 / spawns;
    state.counters["allocs_per_spawn"] = static_cast<double>(allocations) / spawns;
    state.SetItemsProcessed(state.iterations() * CHARACTERS);
}
void BM_SpawnReusingInstances(benchmark::State& state) { SpawnReusingInstances(state, true); }
void BM_SpawnReusingInstancesWithoutPhysics(benchmark::State& state) { SpawnReusingInstances(state, false); }
BENCHMARK(BM_SpawnReusingInstances)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpawnReusingInstancesWithoutPhysics)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
