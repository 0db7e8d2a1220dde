// A frame of "Map Playground" drawn for real (SDL's offscreen driver) with both portals in sight,
// against the same frame with the portals closed: the views' extra render passes, draws and the
// renderer's CPU milliseconds.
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
#include "game/player/PlayerController.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"

namespace {

using Orvan::Kel::FPS::Portal;
using Orvan::Kel::FPS::PortalControl;

// Builds the playground with both portals placed and the player before them, ready to be measured.
// The engine owns its systems; `render` only points at one of them, for reading its statistics.
struct Game {
    eng::Engine engine;
    eng::RenderSystem* render = nullptr;
    Game() {
        // The final 0 keeps a driver already set in the environment. This has to precede the
        // render system, which would otherwise start without the setting.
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
        // Both portals on the one wall line, the player a few metres before them, facing them.
        Place(0, {-9, 1.15f, -0.35f});
        Place(1, {-4, 1.15f, -0.35f});
        auto& player = *Orvan::Kel::FPS::PlayerController::instance;
        player.Look(eng::Quaternion::identity);
        player.Teleport({-6.5f, 0.1f, -7});
        engine.RunFrames(60, 0.02f);
    }
    // Places a portal without firing a shot, by making up the ray hit that MovePortal takes. Only
    // point and normal are filled in; the normal points down -z, towards the player at z = -7.
    static void Place(size_t index, eng::Vector3 point) {
        eng::RaycastHit hit;
        hit.point = point;
        hit.normal = {0, 0, -1};
        PortalControl::Find(index)->MovePortal(hit);
    }
    // Counts the cameras that draw into a texture, whether or not they are active.
    static int TexturePasses() {
        int passes = 0;
        for (const eng::Camera* camera : eng::Camera::allCameras()) passes += camera->targetTexture ? 1 : 0;
        return passes;
    }
};

// Both cases build the same scene and open both portals first; the closed case then shuts them, so
// the portals' state is the one difference in setup.
void Measure(benchmark::State& state, bool open) {
    Game game;
    if (!open)
        for (size_t i = 0; i < 2; ++i) dynamic_cast<Portal*>(PortalControl::Find(i))->ClosePortal();
    // Lets the opening or closing settle for 0.6 simulated seconds outside the timed loop.
    game.engine.RunFrames(30, 0.02f);
    double cpu = 0;
    int draws = 0;
    for (auto _ : state) {
        game.engine.Frame(0.02f);
        // The statistics are read after each frame and summed here, then divided by the iteration
        // count below.
        cpu += game.render->stats().cpuMilliseconds;
        draws += game.render->stats().drawCalls;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["rendererCpuMs"] = cpu / frames;
    state.counters["drawCalls"] = draws / frames;
    state.counters["texturePasses"] = Game::TexturePasses();
}

void BM_PlaygroundWithPortalViews(benchmark::State& state) { Measure(state, true); }
void BM_PlaygroundPortalsClosed(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_PlaygroundWithPortalViews)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_PlaygroundPortalsClosed)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
