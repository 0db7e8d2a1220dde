// Automation scripts, parsed and run as `--script` does, with every command the game registers.
// A script either loads or names its bad line; one that loads runs without throwing.
#include <cstdlib>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

eng::Engine& ScriptedEngine() {
    static eng::Engine* engine = [] {
        fuzz::SilenceLog();
        auto* made = new eng::Engine;
        made->AddSystem<eng::InputSystem>(eng::InputOptions{true});
        RegisterContent({KEL_SOURCE_DIR "/content/data", {}, {}});
        eng::AutomationCommands::SetOutput([](const std::string&) {});
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = ScriptedEngine();
    eng::ScriptRunner script;
    if (!script.LoadText(fuzz::Text(data, size), "fuzz.script")) {
        if (script.error().empty()) std::abort();
        return 0;
    }
    // Far enough in to reach every line that a wait does not hold back.
    for (int frame = 0; frame < 8 && !script.finished(); ++frame) {
        script.Step(1e6, eng::Time::frameCount());
        engine.Frame(0.02f);
    }
    return 0;
}
