/*
 * Takes the program from its arguments to an exit code. The arguments are parsed, merged with
 * those stored in a recording, and checked before the content is located; only then does Run build
 * the engine, register scenes, load one and run frames. Exit code 2 means a bad option or scene
 * name, 1 a failure to start or a failed script, and 0 a completed run or a help request.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentLocation.h"
#include "app/FrameLoop.h"
#include "app/Systems.h"
#include "content/Content.h"
#include "content/demos/AnimDemo.h"
#include "content/demos/NavDemo.h"
#include "content/demos/RenderDemo.h"
#include "content/demos/UIDemo.h"
#include "engine/automation/Recorder.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/ScriptSystem.h"
#include "engine/core/Core.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Font.h"

namespace {

int Run(const Options& options, const std::filesystem::path& content) {
    eng::Engine engine;
    eng::Screen::SetSize(options.width, options.height);
    AddEngineSystems(engine, options);
    // Seeding comes before content is registered and a scene loaded, so random numbers drawn from
    // this generator in those steps also follow the seed.
    if (options.seedGiven) eng::Random::InitState(options.seed);
    eng::PlayerPrefs::Open(options.dataDir.empty() ? eng::KeyValueStore::DefaultDirectory()
                                                   : std::filesystem::path(options.dataDir));
    eng::Font::SetDirectory(content / "fonts");
    RegisterContent({content, options.remoteConfig, options.adSimulation, options.windowOverlays});
    // The engine's demo scenes come after the game's, so scene 0 stays the boot scene.
    RegisterRenderDemoScene();
    RegisterUIDemoScene();
    RegisterNavDemoScene();
    RegisterAnimDemoScene();
    if (!options.script.empty()) StartScript(engine, options.script);

    if (!options.scene.empty()) {
        // The lookup waits until the game's and the demos' scenes are registered, so names from
        // both are accepted. A negative index means the name is unknown.
        if (eng::SceneManager::GetBuildIndex(options.scene) < 0) {
            std::fprintf(stderr, "kel-sandbox: no scene named '%s'\n", options.scene.c_str());
            return 2;
        }
        eng::SceneManager::LoadScene(options.scene);
    } else if (eng::SceneManager::sceneCountInBuildSettings() > 0) {
        eng::SceneManager::LoadScene(0);
    }

    const FrameLoopResult result = RunFrameLoop(engine, options.frames, options.fixedDt);
    // The recorder exists only with --record, so the pointer is null in other runs.
    if (auto* recorder = engine.GetSystem<eng::Recorder>()) recorder->Finish();
    std::printf("kel-sandbox: %llu frames, %.3f s simulated, %.3f s real\n",
                static_cast<unsigned long long>(result.frames), result.simulatedSeconds, result.realSeconds);
    // The system is present in every run, but its script is null unless one was started. The
    // summary is printed before this check, so a failed script still reports its frames.
    const eng::ScriptRunner* script = engine.GetSystem<eng::ScriptSystem>()->script();
    if (script && script->failed()) {
        std::fprintf(stderr, "kel-sandbox: script failed: %s\n", script->error().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    // A recording replays with the options it was made with, unless the command line says otherwise.
    if (parsed.error.empty() && !parsed.options.script.empty()) {
        std::vector<std::string> recorded = ScriptOptions(parsed.options.script);
        if (!recorded.empty()) {
            // The recorded words go first and later options overwrite earlier ones: a recorded
            // --seed 3 followed by --seed 5 on the command line runs with 5. Switches such as
            // --window-overlays have no opposite, so a recorded one stays on. Parsing again also
            // puts errors in the recorded words through the check below.
            recorded.insert(recorded.end(), args.begin(), args.end());
            parsed = ParseCommandLine(recorded);
        }
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kel-sandbox: %s\n%s", parsed.error.c_str(), Usage());
        return 2;
    }
    // Errors are tested first, so --help beside an unknown option reports the error and exits with
    // 2.
    if (parsed.options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    const ContentLocation content = LocateContent(parsed.options.contentDir, ExecutablePath(argv[0]));
    if (!content.error.empty()) {
        std::fprintf(stderr, "kel-sandbox: %s\n", content.error.c_str());
        return 1;
    }
    // The engine is local to Run, so it has been destroyed by the time a handler here prints the
    // message.
    try {
        return Run(parsed.options, content.directory);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kel-sandbox: %s\n", e.what());
        return 1;
    }
}
