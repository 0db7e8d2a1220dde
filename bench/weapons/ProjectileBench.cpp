// 1,000 of the shipped bullets in flight over open ground: the time of one physics step (each
// round casts its look-ahead ray twice a step) and the heap allocations of a shot taken from a
// warm pool.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/support/AllocationCounter.h"
#include "content/Content.h"
#include "content/weapons/ProjectileTemplates.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/BatchUpdateController.h"
#include "game/weapons/Projectile.h"

namespace {

constexpr int ROUNDS = 1000;
constexpr float STEP = 0.02f;

struct Range {
    eng::Engine engine;

    Range() {
        engine.AddSystem<eng::PhysicsWorld>();
        RegisterContent({KEL_CONTENT_DIR "/data", {}});
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        eng::Template::Find("GameController")->Instantiate();
        eng::Template::Find("Pools")->Instantiate();
        eng::GameObject& ground = eng::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 100});
        ground.AddComponent<eng::BoxCollider>().SetSize({200, 1, 400});
    }

    // A volley from a 40-wide grid of muzzles; returns the heap allocations of the shots alone.
    long FireAll() {
        const long before = allocationCount.load();
        for (int i = 0; i < ROUNDS; ++i) {
            const eng::Vector3 muzzle{static_cast<float>(i % 40) - 20, 1 + static_cast<float>(i / 40) * 0.1f, 0};
            Orvan::Kel::FPS::Projectile::Fire(projectile_numbers::BULLET, muzzle, {0, 0, 30}, nullptr);
        }
        return allocationCount.load() - before;
    }
    // Until every round has run out its life and is back in the pool.
    void Land() { engine.RunFrames(150, STEP); }
};

void BM_ProjectilesInFlight(benchmark::State& state) {
    Range range;
    range.FireAll();
    range.Land();  // the pool has grown to the volley
    long allocations = range.FireAll();
    double seconds = 0;
    int steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        range.engine.Frame(STEP);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (++steps % 40 == 0) {  // well inside their life: refill the volley
            state.PauseTiming();
            range.Land();
            allocations += range.FireAll();
            state.ResumeTiming();
        }
    }
    const int volleys = 1 + steps / 40;
    state.counters["ms_per_step"] = seconds * 1e3 / steps;
    state.counters["allocs_per_shot"] = static_cast<double>(allocations) / (static_cast<double>(volleys) * ROUNDS);
}
BENCHMARK(BM_ProjectilesInFlight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
