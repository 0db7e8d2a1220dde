#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include "engine/input/SdlInput.h"

namespace eng {
namespace {
InputSystem* currentSystem = nullptr;
}

InputSystem::InputSystem(InputOptions options) : options_(options), previous_(currentSystem) {
    currentSystem = this;
}

InputSystem::~InputSystem() {
    if (currentSystem == this) currentSystem = previous_;
}

InputSystem* InputSystem::current() { return currentSystem; }

void InputSystem::BeginFrame() {
    // The renderer starts SDL video, possibly after this system was made; until then (and
    // headless, always) there is nothing to pump.
    if (!sdl_ && !options_.headless && (SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) sdl_ = std::make_unique<SdlInput>();
    if (sdl_) {
        const size_t before = state_.pending().size();
        sdl_->Pump(state_);
        if (tap_)
            for (size_t i = before; i < state_.pending().size(); ++i) tap_(state_.pending()[i]);
    }
    state_.BeginFrame();
    if (router_) router_->RoutePointers(state_);
    actions_.Update(state_);
}

}  // namespace eng
