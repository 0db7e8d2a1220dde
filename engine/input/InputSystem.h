#pragma once
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputState.h"

namespace eng {

class SdlInput;

// Whoever turns touches into pointer events (the UI) between the input state and the actions,
// so on-screen controls feed the actions in the same frame.
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual void RoutePointers(const InputState& state) = 0;
};

struct InputOptions {
    bool headless = false;  // no SDL: input comes from automation and tests only
};

// Owns the platform event pump (SDL when a window exists), the input state and the action layout.
// BeginFrame: platform events, state edges and phases, pointer routing, then input-action
// callbacks.
class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(InputOptions options = {});
    ~InputSystem() override;

    // The most recently created live input system; the Input facade reads it.
    static InputSystem* current();

    void BeginFrame() override;

    InputState& state() { return state_; }
    InputActionAsset& actions() { return actions_; }
    bool headless() const { return options_.headless; }

    // Sees every event the platform delivers (not those automation pushes), as it arrives.
    using EventTap = std::function<void(const InputEvent&)>;
    void SetPlatformEventTap(EventTap tap) { tap_ = std::move(tap); }

    void SetPointerRouter(PointerRouter* router) { router_ = router; }
    PointerRouter* pointerRouter() const { return router_; }

private:
    InputOptions options_;
    InputState state_;
    InputActionAsset actions_;
    PointerRouter* router_ = nullptr;
    EventTap tap_;
    std::unique_ptr<SdlInput> sdl_;
    InputSystem* previous_ = nullptr;
};

}  // namespace eng
