/*
 * Assembles the engine's systems from the parsed options and hands a script to the one that runs
 * it. AddEngineSystems must come first, since StartScript uses the ScriptSystem it adds without
 * checking for null. Failures to open a recording or load a script are thrown as runtime errors
 * for the caller to report.
 */
#include "app/Systems.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/Screenshot.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/automation/Recorder.h"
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
    if (!options.record.empty()) {
        // A state check a second of simulated time; without a fixed step a replay cannot match.
        const int hashEvery = options.fixedDt > 0 ? std::max(1, static_cast<int>(std::lround(1 / options.fixedDt))) : 0;
        if (!engine.AddSystem<eng::Recorder>(options.record, OptionsToRecord(options), hashEvery).ok())
            throw std::runtime_error("cannot write the recording " + options.record);
    }
    engine.AddSystem<eng::ScriptSystem>();
    engine.AddSystem<eng::InputSystem>(eng::InputOptions{options.headless});
    auto& physics = engine.AddSystem<eng::PhysicsWorld>();
    // Bots walk on everything static that physics knows of.
    engine.AddSystem<eng::NavSystem>(eng::NavMeshSettings{}, [&physics](auto& vertices, auto& indices) {
        // The callback holds a reference to the physics system, which therefore has to be added
        // before this one and exist whenever the callback runs.
        physics.GetStaticTriangles(vertices, indices, eng::LayerMask::Everything());
    });
    engine.AddSystem<eng::AnimatorSystem>();
    engine.AddSystem<eng::TweenSystem>();
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{options.headless});
    auto& renderer = engine.AddSystem<eng::RenderSystem>(
        eng::RenderOptions{options.headless, options.width, options.height, "Kel Sandbox", options.drawOnlyScreenshots});
    engine.AddSystem<eng::UISystem>();
    // Without --frames the number passed is -1, which leaves the cue to the first frame drawn
    // after a scene is shown.
    if (!options.screenshot.empty()) engine.AddSystem<ScreenshotOnCue>(renderer, options.screenshot, options.frames);
}

void StartScript(eng::Engine& engine, const std::string& path) {
    auto script = std::make_unique<eng::ScriptRunner>();
    if (path == "-") {
        // Shared ownership keeps the reader alive as long as the callback, and copies of the
        // callback would continue the same stream instead of starting their own.
        script->Follow([input = std::make_shared<eng::StreamLines>(0)](std::string& line) { return input->Next(line); });
    } else if (!script->LoadFile(path)) {
        throw std::runtime_error(script->error());
    }
    engine.GetSystem<eng::ScriptSystem>()->Run(std::move(script));
}
