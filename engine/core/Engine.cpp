/*
 * Drives the frame loop: advances the clocks, then runs component callbacks, plugged-in systems
 * and scheduled work in a fixed order. The current engine is a file-level pointer, which Frame
 * sets on entry and puts back on exit, so several engines can exist and take turns. Time reads the
 * clock of whichever engine is current.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Scheduler.h"

namespace eng {
namespace {
Engine* current = nullptr;
}  // namespace

// previous_ takes the old current engine before MakeCurrent replaces it. The scene runtime is
// built after that, so its constructor can already reach this engine through Current().
Engine::Engine()
    : lifecycle_(std::make_unique<Lifecycle>()),
      scheduler_(std::make_unique<Scheduler>(clock_)),
      previous_(current) {
    MakeCurrent(this);
    scenes_ = std::make_unique<SceneRuntime>(*this);
}

// Scenes unload first, while the scheduler and systems that teardown callbacks may use still
// exist.
Engine::~Engine() {
    scenes_->UnloadAll();
    scheduler_->Shutdown();
    systems_.clear();
    scenes_.reset();
    MakeCurrent(previous_);
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// The engine pointer and Time's clock must change together, or Time would read another engine's
// clock.
void Engine::MakeCurrent(Engine* engine) {
    current = engine;
    Time::current_ = engine ? &engine->clock_ : nullptr;
}

// Real time takes the full elapsed value, while the other clocks take the clamped one. With
// timeScale 0.5, an uncapped 0.02 s frame gives a deltaTime of 0.01; with timeScale 0, game time
// stands still.
void Engine::AdvanceClocks(float elapsedSeconds) {
    Clock& c = clock_;
    const float unscaled = std::clamp(elapsedSeconds, 0.0f, Time::MAXIMUM_DELTA_TIME);
    c.realtime += elapsedSeconds;
    c.unscaledDeltaTime = unscaled;
    c.unscaledTime += unscaled;
    c.deltaTime = unscaled * c.timeScale;
    c.time += c.deltaTime;
}

void Engine::RunFixedSteps() {
    Clock& c = clock_;
    c.fixedAccumulator += c.deltaTime;
    // deltaTime is already capped, so this never runs more steps than the cap allows.
    while (c.fixedAccumulator >= c.fixedDeltaTime && c.fixedDeltaTime > 0) {
        // The remainder carries over to later frames. With a step of 0.02 and 0.05 accumulated,
        // two steps run and 0.01 stays.
        c.fixedAccumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        lifecycle_->fixedUpdate.ForEach([](Component& comp) { comp.FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep();
        scheduler_->Tick(Scheduler::Phase::FixedStep);
        c.inFixedStep = false;
    }
}

void Engine::Frame(float elapsedSeconds) {
    Engine* outer = current;
    MakeCurrent(this);
    AdvanceClocks(elapsedSeconds);
    clock_.inFrame = true;

    for (auto& s : systems_) s->BeginFrame();
    // Starts come before the fixed steps, so a component's Start precedes its first FixedUpdate.
    lifecycle_->RunStarts();
    RunFixedSteps();

    lifecycle_->update.ForEach([](Component& comp) { comp.Update(); });
    scheduler_->Tick(Scheduler::Phase::Update);
    for (auto& s : systems_) s->AfterUpdate();
    lifecycle_->lateUpdate.ForEach([](Component& comp) { comp.LateUpdate(); });

    for (auto& s : systems_) s->Render();
    lifecycle_->onGUI.ForEach([](Component& comp) { comp.OnGUI(); });

    scheduler_->Tick(Scheduler::Phase::EndOfFrame);
    for (auto& s : systems_) s->EndFrame();
    lifecycle_->FlushDestroyed();
    scenes_->EndFrame(clock_.unscaledDeltaTime, clock_.frameCount);
    ++clock_.frameCount;
    clock_.inFrame = false;
    MakeCurrent(outer);
}

void Engine::SetApplicationPaused(bool paused) {
    // A repeated value is dropped, so callbacks hear changes only.
    if (Application::isPaused() == paused) return;
    Application::SetPausedState(paused);
    lifecycle_->applicationPause.ForEach([paused](Component& comp) { comp.OnApplicationPause(paused); });
    for (auto& s : systems_) s->ApplicationPaused(paused);
}

}  // namespace eng
