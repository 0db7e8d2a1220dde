// The bot crowd's battlefield: the milliseconds of a whole 50 Hz frame (mean, median and the 99th
// percentile, which shows the hitches), of the game's logic apart from the physics step, and the
// heap allocations of a steady frame; and the time and allocations of a spawn that reuses a
// pooled bot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/game/bots/Battlefield.h"

namespace {

using crowd::Battlefield;
using crowd::Clock;
using crowd::STEP;

constexpr int FRAMES = 250;

double Percentile(std::vector<double> samples, double fraction) {
    const auto at = samples.begin() + static_cast<long>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

void BM_BotCrowd(benchmark::State& state) {
    Battlefield field;
    field.Populate(static_cast<int>(state.range(0)));
    for (int i = 0; i < 500; ++i) {  // ten seconds in: the fronts meet, the first have died
        field.engine.Frame(STEP);
        field.Respawn();
    }
    double frameSeconds = 0;
    field.physics->seconds = 0;
    long allocations = 0;
    long frames = 0, respawns = 0;
    std::vector<double> frameMs;
    frameMs.reserve(FRAMES);
    for (auto _ : state) {
        const long before = allocationCount.load();
        const auto start = Clock::now();
        field.engine.Frame(STEP);
        respawns += field.Respawn();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        frameSeconds += seconds;
        frameMs.push_back(seconds * 1e3);
        allocations += allocationCount.load() - before;
        ++frames;
    }
    state.counters["frame_ms"] = frameSeconds * 1e3 / static_cast<double>(frames);
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["logic_ms"] = (frameSeconds - field.physics->seconds) * 1e3 / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["respawns"] = static_cast<double>(respawns);
    state.counters["queued_searches"] = static_cast<double>(eng::NavSystem::Find()->pendingRequests());
}
BENCHMARK(BM_BotCrowd)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(FRAMES);

// A bot that died, spawned again from its pool.
void BM_BotRespawn(benchmark::State& state) {
    Battlefield field;
    field.Populate(1000);
    field.engine.Frame(STEP);
    std::vector<Orvan::Kel::FPS::Entity*> entities;
    for (eng::GameObject* bot : field.bots) entities.push_back(bot->GetComponent<Orvan::Kel::FPS::Entity>());
    double seconds = 0;
    long allocations = 0, spawns = 0;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entities[next]->Hide();
        state.ResumeTiming();
        const long before = allocationCount.load();
        const auto start = Clock::now();
        field.Spawn(field.enemy[next]);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += allocationCount.load() - before;
        ++spawns;
        next = (next + 1) % entities.size();
    }
    state.counters["us_per_spawn"] = seconds * 1e6 / static_cast<double>(spawns);
    state.counters["allocs_per_spawn"] = static_cast<double>(allocations) / static_cast<double>(spawns);
}
BENCHMARK(BM_BotRespawn)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
