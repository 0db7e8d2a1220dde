#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"

namespace eng {

class Lifecycle;
class Scheduler;
class SceneRuntime;

// The engine instance: clocks, objects' lifecycle, routines and tasks, scenes and the systems
// plugged into the loop. One is current at a time; static facades (Time, SceneManager, ...) read
// it. Tests build one per case.
//
// Frame order (Frame):
//  1. systems' BeginFrame: platform events, input state, pointer events, input actions
//  2. Start for components enabled since the last frame
//  3. fixed steps while the accumulator allows (at most what MAXIMUM_DELTA_TIME needs):
//     FixedUpdate, systems' FixedStep (physics step, contacts), fixed-step waits
//  4. Update; then routines, invokes and tasks that are due
//  5. systems' AfterUpdate (animators and their events)
//  6. LateUpdate
//  7. systems' Render (cameras by depth, UI), then the OnGUI overlay pass
//  8. end of frame: end-of-frame waits, systems' EndFrame, deferred destruction, pending scene
//     loads, frameCount + 1
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, S>);
        systems_.push_back(std::make_unique<S>(std::forward<Args>(args)...));
        return static_cast<S&>(*systems_.back());
    }
    template <class S>
    S* GetSystem() const {
        for (auto& s : systems_)
            if (auto* match = dynamic_cast<S*>(s.get())) return match;
        return nullptr;
    }

    // Runs one whole frame after `elapsedSeconds` of real time (the clock or a fixed step).
    void Frame(float elapsedSeconds);
    void RunFrames(int count, float elapsedSeconds) {
        for (int i = 0; i < count; ++i) Frame(elapsedSeconds);
    }

    void SetApplicationPaused(bool paused);

    Clock& clock() { return clock_; }
    Lifecycle& lifecycle() { return *lifecycle_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneRuntime& scenes() { return *scenes_; }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

private:
    static void MakeCurrent(Engine* engine);
    void AdvanceClocks(float elapsedSeconds);
    void RunFixedSteps();

    Clock clock_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneRuntime> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Engine* previous_ = nullptr;
};

}  // namespace eng
