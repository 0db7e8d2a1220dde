// A data file as a modder edits it: the input stands in for the game's own file that defines the
// same assets, loaded with the rest of content/data and every kind, template and icon the game
// registers. Any text either loads or throws the one-line asset error, and a failed load leaves
// the database as it was.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "content/Content.h"
#include "content/maps/MapBuilder.h"
#include "engine/core/Engine.h"
#include "engine/services/AssetDatabase.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

struct GameFile {
    eng::AssetSource source;
    std::set<std::string, std::less<>> names;
};

std::set<std::string, std::less<>> TopLevelNames(std::string_view text) {
    std::set<std::string, std::less<>> names;
    const eng::AssetJson json = eng::AssetJson::parse(text, nullptr, false);
    if (json.is_object())
        for (const auto& [name, value] : json.items()) names.insert(name);
    return names;
}

const std::vector<GameFile>& GameFiles() {
    static const std::vector<GameFile> files = [] {
        fuzz::SilenceLog();
        new eng::Engine;  // scenes register with the running engine
        const fs::path data = KEL_SOURCE_DIR "/content/data";
        RegisterContent({data, {}, {}});
        std::vector<GameFile> read;
        for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry.depth() == 0 && entry->path().filename() == MAP_LAYOUT_FOLDER) entry.disable_recursion_pending();
            if (entry->path().extension() != ".json") continue;
            std::ostringstream text;
            text << std::ifstream(entry->path()).rdbuf();
            read.push_back({{entry->path().string(), text.str()}, TopLevelNames(text.str())});
        }
        return read;
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    const auto names = TopLevelNames(text);
    std::vector<eng::AssetSource> sources;
    for (const GameFile& file : GameFiles()) {
        const bool replaced = std::any_of(file.names.begin(), file.names.end(), [&](const std::string& n) { return names.contains(n); });
        if (!replaced) sources.push_back(file.source);
    }
    sources.push_back({"mod.json", text});

    eng::AssetDatabase database;
    try {
        database.Load(sources);
    } catch (const eng::AssetError& error) {
        if (database.size() != 0 || std::string_view(error.what()).empty()) std::abort();
    }
    return 0;
}
