// Map layouts as a modder writes them, with every template the game registers: any text either
// reads or fails with the one-line error naming the file, and a layout that reads builds its
// scene and runs a frame.
#include <cstdlib>

#include "content/Content.h"
#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AssetError.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

eng::Engine& Game() {
    static eng::Engine* engine = [] {
        fuzz::SilenceLog();
        auto* running = new eng::Engine;  // scenes register with the running engine
        running->AddSystem<eng::PhysicsWorld>();
        RegisterContent({KEL_SOURCE_DIR "/content/data", {}, {}});
        return running;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = Game();
    const std::filesystem::path file = fuzz::WriteScratch("Fuzz.json", fuzz::Text(data, size));
    auto layout = std::make_shared<MapLayout>();
    try {
        *layout = ReadMapLayout(file);
    } catch (const eng::AssetError& error) {
        if (error.file() != file.string() || error.problem().empty()) std::abort();
        return 0;
    }
    eng::SceneManager::AddScene("Map Fuzz", [layout](eng::Scene& scene) { BuildMap(*layout, scene); });
    eng::SceneManager::LoadScene("Map Fuzz");
    engine.Frame(0.02f);
    return 0;
}
