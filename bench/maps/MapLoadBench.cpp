// What opening a map costs on top of the loading overlay's own wait: reading and checking the
// layout file (before the current scene goes), and the whole load with the scene's build.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/maps/MapLayout.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"

namespace {

struct Game {
    eng::Engine engine;
    Game() {
        engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::TweenSystem>();
        RegisterContent({KEL_CONTENT_DIR "/data", {}});
    }
};

void BM_ReadLayout(benchmark::State& state, const char* title) {
    Game game;
    const std::filesystem::path file = std::filesystem::path(KEL_CONTENT_DIR "/data/maps") / (std::string(title) + ".json");
    for (auto _ : state) benchmark::DoNotOptimize(ReadMapLayout(file));
}
BENCHMARK_CAPTURE(BM_ReadLayout, Playground, "Playground")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadLayout, Harbor, "Harbor")->Unit(benchmark::kMicrosecond);

void BM_LoadMap(benchmark::State& state, const char* scene) {
    Game game;
    for (auto _ : state) {
        eng::SceneManager::LoadScene(scene);
        game.engine.Frame(0.02f);
    }
}
BENCHMARK_CAPTURE(BM_LoadMap, Playground, "Map Playground")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMap, Harbor, "Map Harbor")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
