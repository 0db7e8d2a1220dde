// A frame of "Map Playground" drawn for real (SDL's offscreen driver) with both see-through gates
// in sight, against the same frame with them closed and with them open behind the player: the
// frame time, the views' extra render passes, draws and the renderer's CPU milliseconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "content/Content.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/core/Find.h"
#include "game/player/PlayerController.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"

namespace {

using Orvan::Kel::Portal::PortalView;

enum class Gates { InSight, Closed, Behind };

// The constructor does all the slow work, so that the loop in Measure holds frames alone. The
// systems go in before the content is registered and the scene loaded. The render pointer refers
// to a system added to the engine member, so it is good only while this object lives.
struct Game {
    eng::Engine engine;
    eng::RenderSystem* render = nullptr;
    explicit Game(Gates gates) {
        // The last argument, 0, keeps a driver already set in the environment. The variable has to
        // be there before the render system is added, since SDL reads it when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});
        engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::UISystem>();
        engine.AddSystem<eng::TweenSystem>();
        engine.AddSystem<eng::AnimatorSystem>();
        render = &engine.AddSystem<eng::RenderSystem>(eng::RenderOptions{});
        RegisterContent({KEL_CONTENT_DIR "/data", {}});
        eng::SceneManager::LoadScene("Map Playground");
        engine.RunFrames(30, 0.02f);
        // Both gates side by side on open ground, the player a few metres before them.
        std::vector<PortalView*> views;
        eng::FindObjectsOfType(views);
        for (PortalView* view : views) {
            eng::RaycastHit hit;
            // Gate A goes to x = -6 and the other to x = -1, so the player, put at x = -3.5 and z
            // = -38 below, stands midway between them and 8 units in front.
            hit.point = {view->gameObject().name == "Gate A" ? -6.0f : -1.0f, 0, -30};
            hit.normal = {0, 0, -1};
            view->MovePortal(hit);
            if (gates == Gates::Closed) view->portalTransition->ClosePortal();
        }
        auto& player = *Orvan::Kel::FPS::PlayerController::instance;
        player.Look(eng::Quaternion::Euler(0, gates == Gates::Behind ? 180.0f : 0.0f, 0));
        player.Teleport({-3.5f, 0.1f, -38});
        // 1.2 s of game time run before the timed loop, so that the moves above stay out of the
        // measurement.
        engine.RunFrames(60, 0.02f);
    }
    // Counts the cameras that have a target texture at the moment of the call. Measure asks once,
    // after its loop, so the counter is a snapshot and not an average.
    static int TexturePasses() {
        int passes = 0;
        for (const eng::Camera* camera : eng::Camera::allCameras()) passes += camera->targetTexture ? 1 : 0;
        return passes;
    }
};

void Measure(benchmark::State& state, Gates gates) {
    Game game(gates);
    double cpu = 0;
    int draws = 0;
    for (auto _ : state) {
        game.engine.Frame(0.02f);
        cpu += game.render->stats().cpuMilliseconds;
        draws += game.render->stats().drawCalls;
    }
    // A double, so that dividing the int total of draws keeps its fraction: 90 draws in 60 frames
    // give 1.5.
    const double frames = static_cast<double>(state.iterations());
    state.counters["rendererCpuMs"] = cpu / frames;
    state.counters["drawCalls"] = draws / frames;
    state.counters["texturePasses"] = Game::TexturePasses();
}

void BM_PlaygroundWithGateViews(benchmark::State& state) { Measure(state, Gates::InSight); }
void BM_PlaygroundGatesClosed(benchmark::State& state) { Measure(state, Gates::Closed); }
void BM_PlaygroundGatesBehind(benchmark::State& state) { Measure(state, Gates::Behind); }
BENCHMARK(BM_PlaygroundWithGateViews)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_PlaygroundGatesClosed)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_PlaygroundGatesBehind)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
