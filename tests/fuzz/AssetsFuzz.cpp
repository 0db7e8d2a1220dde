// A data file as a modder edits it: the input stands in for the game's own file that defines the
// same assets, loaded with every kind, template and icon the game registers and with the game's
// files it refers to (and those they refer to), so references resolve as in the game. Loading
// all of content/data for every input made a few dozen inputs a second. Any text either loads or
// throws the one-line asset error, and a failed load leaves the database as it was.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "content/Content.h"
#include "content/maps/MapBuilder.h"
#include "content/templates/TemplateLibrary.h"
#include "engine/core/Engine.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetSchema.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

struct GameFile {
    eng::AssetSource source;
    std::set<std::string, std::less<>> names;
    std::set<size_t> refers;  // the other game files it names an asset of, directly or not
};

std::set<std::string, std::less<>> TopLevelNames(std::string_view text) {
    std::set<std::string, std::less<>> names;
    const eng::AssetJson json = eng::AssetJson::parse(text, nullptr, false);
    if (json.is_object())
        for (const auto& [name, value] : json.items()) names.insert(name);
    return names;
}

bool Names(std::string_view text, const std::string& name) { return text.find('"' + name + '"') != std::string_view::npos; }

// The files, other than `self`, that `text` names an asset of.
std::set<size_t> Referred(std::string_view text, const std::vector<GameFile>& files, size_t self) {
    std::set<size_t> referred;
    for (size_t i = 0; i < files.size(); ++i)
        if (i != self && std::any_of(files[i].names.begin(), files[i].names.end(), [&](const std::string& n) { return Names(text, n); }))
            referred.insert(i);
    return referred;
}

const std::vector<GameFile>& GameFiles() {
    static const std::vector<GameFile> files = [] {
        fuzz::SilenceLog();
        new eng::Engine;  // scenes register with the running engine
        const fs::path data = KEL_SOURCE_DIR "/content/data";
        RegisterContent({data, {}, {}});
        std::vector<GameFile> read;
        for (auto entry = fs::recursive_directory_iterator(data); entry != fs::recursive_directory_iterator(); ++entry) {
            // Layouts and templates are read apart from the other assets.
            if (entry.depth() == 0 && (entry->path().filename() == MAP_LAYOUT_FOLDER || entry->path().filename() == TEMPLATE_FOLDER))
                entry.disable_recursion_pending();
            if (entry->path().extension() != ".json") continue;
            std::ostringstream text;
            text << std::ifstream(entry->path()).rdbuf();
            read.push_back({{entry->path().string(), text.str()}, TopLevelNames(text.str()), {}});
        }
        for (size_t i = 0; i < read.size(); ++i) read[i].refers = Referred(read[i].source.text, read, i);
        // Until nothing new: a file also needs what the files it refers to refer to.
        for (bool grew = true; grew;) {
            grew = false;
            for (GameFile& file : read)
                for (size_t other : std::set<size_t>(file.refers))
                    for (size_t further : read[other].refers) grew |= file.refers.insert(further).second;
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
    const std::vector<GameFile>& files = GameFiles();
    const auto replaced = [&](size_t i) {
        return std::any_of(files[i].names.begin(), files[i].names.end(), [&](const std::string& n) { return names.contains(n); });
    };
    std::set<size_t> needed;
    for (size_t i : Referred(text, files, files.size())) {
        needed.insert(i);
        needed.insert(files[i].refers.begin(), files[i].refers.end());
    }
    for (size_t i : needed)
        if (!replaced(i)) sources.push_back(files[i].source);
    sources.push_back({"mod.json", text});

    eng::AssetDatabase database;
    try {
        database.Load(sources);
    } catch (const eng::AssetError& error) {
        if (database.size() != 0 || std::string_view(error.what()).empty()) std::abort();
    }
    return 0;
}
