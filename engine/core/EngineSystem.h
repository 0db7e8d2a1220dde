#pragma once

namespace eng {

class Scene;

// A back-end service plugged into the frame loop (input, physics, animation, audio, rendering,
// UI). Hooks are called in the order systems were added. Few systems exist, so plain virtuals.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}             // platform events, input state, pointer events, actions
    virtual void FixedStep() {}              // after FixedUpdate: one physics step and its callbacks
    virtual void AfterUpdate() {}            // after Update and due routines: animators advance
    virtual void Render() {}                 // cameras by depth, then the UI
    virtual void EndFrame() {}               // before deferred destruction
    virtual void SceneUnloaded(Scene&) {}    // after a scene's objects are gone
    virtual void SceneLoaded(Scene&) {}      // after a scene was built and woken
    virtual void ApplicationPaused(bool) {}
};

}  // namespace eng
