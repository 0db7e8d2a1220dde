#include "app/Systems.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/Screenshot.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ScriptSystem.h"
#include "engine/automation/StreamLines.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/math/LayerMask.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/UISystem.h"

void AddEngineSystems(eng::Engine& engine, const Options& options) {
    engine.AddSystem<eng::ScriptSystem>();
    engine.AddSystem<eng::InputSystem>(eng::InputOptions{options.headless});
    auto& physics = engine.AddSystem<eng::PhysicsWorld>();
    // Bots walk on everything static that physics knows of.
    engine.AddSystem<eng::NavSystem>(eng::NavMeshSettings{}, [&physics](auto& vertices, auto& indices) {
        physics.GetStaticTriangles(vertices, indices, eng::LayerMask::Everything());
    });
    engine.AddSystem<eng::AnimatorSystem>();
    engine.AddSystem<eng::TweenSystem>();
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{options.headless});
    auto& renderer = engine.AddSystem<eng::RenderSystem>(
        eng::RenderOptions{options.headless, options.width, options.height, "Kel Sandbox", options.drawOnlyScreenshots});
    engine.AddSystem<eng::UISystem>();
    if (!options.screenshot.empty()) engine.AddSystem<ScreenshotOnCue>(renderer, options.screenshot, options.frames);
}

void StartScript(eng::Engine& engine, const std::string& path) {
    auto script = std::make_unique<eng::ScriptRunner>();
    if (path == "-") {
        script->Follow([input = std::make_shared<eng::StreamLines>(0)](std::string& line) { return input->Next(line); });
    } else if (!script->LoadFile(path)) {
        throw std::runtime_error(script->error());
    }
    engine.GetSystem<eng::ScriptSystem>()->Run(std::move(script));
}
