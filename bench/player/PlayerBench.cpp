// One player frame on the shipped map, walking and looking by touch with the first weapon in
// hand: the input record, the player's update (movement through the character controller,
// arms, field of view, crosshair) and the first-person look, in microseconds; the
// same with the hands (the arms' animator and the IK) while firing the rifle; and the heap
// allocations of a whole steady frame walking, and firing and reloading (target 0).
#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/support/AllocationCounter.h"
#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/player/CameraController.h"
#include "game/player/CharacterKinematics.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"
#include "game/weapons/Weapon.h"

using namespace Orvan::Kel::FPS;

namespace {

constexpr float DT = 1.0f / 60;

struct PlayerScene {
    eng::Engine engine;
    eng::InputSystem& input = engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});

    // `effects`: with the renderer and the audio (headless), so impacts' particles run out and
    // their sounds play as in the game.
    explicit PlayerScene(bool effects = false) {
        if (effects) {
            engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
            engine.AddSystem<eng::RenderSystem>(eng::RenderOptions{.headless = true});
        }
        engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::AnimatorSystem>();  // the first weapon comes out by its holster animation
        engine.AddSystem<eng::UISystem>();
        engine.AddSystem<eng::TweenSystem>();
        eng::Screen::SetSize(1280, 720);
        eng::PlayerPrefs::DeleteAll();
        RegisterContent({KEL_CONTENT_DIR "/data", {}, {}});
        eng::SceneManager::LoadScene("Map Playground");
        engine.RunFrames(30, DT);
        Touch(eng::InputEvent::Type::TouchDown, 0);
    }
    // The stick circles and the look finger sways, so every frame moves both.
    void Touch(eng::InputEvent::Type type, int frame) {
        const float angle = static_cast<float>(frame) * 0.05f;
        const eng::Vector2 stick{300 + std::cos(angle) * 80, 168 + std::sin(angle) * 40};
        const eng::Vector2 look{900 + std::sin(angle) * 120, 400};
        input.state().Push(eng::InputEvent::TouchAt(type, 1, stick));
        input.state().Push(eng::InputEvent::TouchAt(type, 2, look));
    }
    void Frame(int frame) {
        Touch(eng::InputEvent::Type::TouchMove, frame);
        engine.Frame(DT);
    }
};

void BM_PlayerFrame(benchmark::State& state) {
    PlayerScene scene;
    for (int frame = 0; frame < 240; ++frame) scene.Frame(frame);
    PlayerInput& input = *PlayerInput::instance;
    PlayerController& player = *PlayerController::instance;
    CameraController& cameras = *CameraController::instance;
    const eng::Vector2 look = input.inputData.axisLook;
    const eng::Vector3 start = player.transform().position();
    for (auto _ : state) {
        player.transform().SetPosition(start);  // stays on open ground, clear of the walls
        input.inputData.axisLook = look;
        input.Update();
        player.BatchUpdate(DT);
        cameras.LateUpdate();
    }
    state.SetItemsProcessed(state.iterations());
}

// The rifle held on fire, reloaded whenever it runs dry, its reserve never running out.
void HoldFire(PlayerController& player) {
    Weapon& rifle = *player.equippedWeapon;
    if (rifle.CurrentAmmunition() > 0 && !player.reloading) {
        if (!player.holdingButtonFire) player.Fire(eng::InputActionPhase::Started);
    } else if (player.holdingButtonFire) {
        player.Fire(eng::InputActionPhase::Canceled);
        rifle.remainingAmmunition = 90;
        player.Reload();
    }
}

PlayerController& TakeRifle(PlayerScene& scene) {
    PlayerController& player = *PlayerController::instance;
    player.Equip(1);
    for (int frame = 0; frame < 60; ++frame) scene.Frame(frame);
    return player;
}

void BM_PlayerFrameWithHands(benchmark::State& state) {
    PlayerScene scene(true);
    PlayerController& player = TakeRifle(scene);
    for (int frame = 0; frame < 600; ++frame) {
        HoldFire(player);
        scene.Frame(frame);
    }
    CameraController& cameras = *CameraController::instance;
    eng::Animator& arms = *player.CharacterAnimator();
    CharacterKinematics& kinematics = *player.characterKinematics;
    const eng::Vector3 start = player.transform().position();
    for (auto _ : state) {
        player.transform().SetPosition(start);
        HoldFire(player);
        player.BatchUpdate(DT);
        arms.Advance(DT);
        kinematics.Update();
        kinematics.LateUpdate();
        cameras.LateUpdate();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FiringFrameAllocations(benchmark::State& state) {
    PlayerScene scene(true);
    PlayerController& player = TakeRifle(scene);
    int frame = 0;
    for (; frame < 1800; ++frame) {  // the pools grow to what a swaying aim needs at most
        HoldFire(player);
        scene.Frame(frame);
    }
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        HoldFire(player);
        const long before = allocationCount.load();
        scene.Frame(frame++);
        allocations += allocationCount.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_WholeFrameAllocations(benchmark::State& state) {
    PlayerScene scene;
    int frame = 0;
    for (; frame < 600; ++frame) scene.Frame(frame);
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = allocationCount.load();
        scene.Frame(frame++);
        allocations += allocationCount.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerFrameWithHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiringFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(900);
BENCHMARK_MAIN();
