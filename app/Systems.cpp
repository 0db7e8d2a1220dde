#include "app/Systems.h"

#include "app/CommandLine.h"
#include "app/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

void AddEngineSystems(eng::Engine& engine, const Options& options) {
    engine.AddSystem<eng::InputSystem>(eng::InputOptions{options.headless});
    auto& renderer = engine.AddSystem<eng::RenderSystem>(
        eng::RenderOptions{options.headless, options.width, options.height, "Kel Sandbox"});
    if (!options.screenshot.empty()) engine.AddSystem<ScreenshotOnCue>(renderer, options.screenshot, options.frames);
}
