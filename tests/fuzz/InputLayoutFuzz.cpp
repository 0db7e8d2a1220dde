// Input layouts (remappable keys): any text either loads or fails with a message, and a layout
// that loads drives its actions through a frame of input.
#include <cstdlib>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputState.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::InputActionAsset layout;
    std::string error;
    if (!layout.LoadFromJson(fuzz::Text(data, size), error, "layout.json")) {
        if (error.empty() || !layout.actions().empty()) std::abort();
        return 0;
    }
    // Loading the same layout again replaces bindings instead of adding actions.
    const size_t actions = layout.actions().size();
    if (!layout.LoadFromJson(fuzz::Text(data, size), error, "layout.json") || layout.actions().size() != actions)
        std::abort();
    eng::InputState state;
    state.BeginFrame();
    layout.Update(state);
    return 0;
}
