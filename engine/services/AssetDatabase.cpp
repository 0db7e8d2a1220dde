/*
 * Turns JSON texts into typed asset records and publishes them only when the whole set has loaded.
 * LoadDirectory lists and reads the files, then hands their texts to Load. Load parses each one,
 * has the registered kind create and fill every record, and gathers references between assets on
 * the way. Those are resolved once the index holds all names, and only then are the members
 * replaced, so a throw at an earlier step leaves the previous contents in place.
 */
#include "engine/services/AssetDatabase.h"

#include "engine/services/AssetSchema.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace eng {
namespace {

// nlohmann prefixes its messages with an internal id; the position and reason are what helps.
std::string ParseProblem(const AssetJson::exception& error) {
    const std::string message = error.what();
    // "[json.exception.type_error.302] type must be string" becomes "type must be string"; a
    // message without "] " is passed on whole.
    const size_t start = message.find("] ");
    return start == std::string::npos ? message : message.substr(start + 2);
}

}  // namespace

// Plain JSON parsing keeps the last of two members with the same name, which would silently
// drop an asset or a field; this parse refuses them, reporting where.
AssetJson ParseAssetSource(const AssetSource& source) {
    // One entry per object or array still open, outermost first. An array uses index, the position
    // of the element being read; an object uses key, the latest member name, and keys, all names
    // met so far.
    struct Level {
        bool isArray;
        size_t index = 0;
        std::string key;
        std::set<std::string, std::less<>> keys;
    };
    std::vector<Level> levels;
    const auto pointer = [&levels] {
        std::string path;
        for (const Level& level : levels)
            path += "/" + (level.isArray ? std::to_string(level.index) : AssetReader::PointerToken(level.key));
        return path;
    };
    const auto elementDone = [&levels] {
        // Counts finished elements, so in [10, {"a": 1, "a": 2}] the 10 moves index to 1 and the
        // repeated name is reported at /1/a.
        if (!levels.empty() && levels.back().isArray) ++levels.back().index;
    };
    AssetJson::parser_callback_t track = [&](int, AssetJson::parse_event_t event, AssetJson& parsed) {
        using Event = AssetJson::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) levels.push_back({event == Event::array_start});
        else if (event == Event::object_end || event == Event::array_end) {
            // The closed level must go first: the element just finished belongs to the container
            // around it, whose index is the one to advance.
            levels.pop_back();
            elementDone();
        } else if (event == Event::value) {
            elementDone();
        } else if (event == Event::key) {
            Level& level = levels.back();
            level.key = parsed.get<std::string>();
            // level.key is already the new name, so the reported path ends in the duplicate
            // itself. AssetError is no nlohmann exception and passes the catch below unchanged.
            if (!level.keys.insert(level.key).second)
                throw AssetError(source.file, pointer(), "duplicate member \"" + level.key + "\"");
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    try {
        return AssetJson::parse(source.text, track);
    } catch (const AssetJson::exception& error) {  // a number past a double is out_of_range, not parse_error
        throw AssetError(source.file, "", ParseProblem(error));
    }
}

AssetSource ReadAssetSource(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the file stream, not text: an empty file sets the fail bit on text alone, gets through
    // here and is refused by the parser.
    if (!in || in.bad()) throw AssetError(file.string(), "", "cannot be read");
    return {file.string(), text.str()};
}

namespace {

std::unique_ptr<Asset> ReadAsset(const AssetJson& json, AssetReader& reader) {
    if (!json.is_object()) reader.Fail("an asset object with a kind", json);
    const auto kindName = json.find("kind");
    if (kindName == json.end()) reader.Fail("missing field \"kind\" (one of " + AssetKinds::ListOf() + ")");
    const AssetKinds::Kind* kind = kindName->is_string() ? AssetKinds::Find(kindName->get<std::string>()) : nullptr;
    // An abstract kind is registered without create, so it is refused here just like an unknown
    // name.
    if (!kind || !kind->create) {
        auto scope = reader.Enter("kind");
        reader.Fail("one of " + AssetKinds::ListOf(), *kindName);
    }
    std::unique_ptr<Asset> asset = kind->create();
    // create and read come from the same Kind, which is what makes the cast to the concrete type
    // inside read valid.
    kind->read(*asset, json, reader);
    return asset;
}

}  // namespace

void AssetDatabase::LoadDirectory(const std::filesystem::path& directory, const std::vector<std::string>& skipped) {
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec))
        throw AssetError(directory.string(), "", "expected a directory of data assets, found none");

    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Only folders directly below directory are skipped: with "levels" in skipped, levels/ is
        // left out but enemies/levels/ is still read.
        if (it.depth() == 0 && it->is_directory(ec) &&
            std::find(skipped.begin(), skipped.end(), it->path().filename().string()) != skipped.end())
            it.disable_recursion_pending();
        else if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    // An error ends the loop early, so without this check a partial listing would load as if it
    // were complete.
    if (ec) throw AssetError(directory.string(), "", "cannot be listed (" + ec.message() + ")");
    std::sort(files.begin(), files.end());

    std::vector<AssetSource> sources;
    for (const std::filesystem::path& file : files) sources.push_back(ReadAssetSource(file));
    Load(sources);
    // Must follow Load, which sets origin_ to "assets".
    origin_ = directory.string();
}

void AssetDatabase::Load(std::span<const AssetSource> sources) {
    std::vector<std::unique_ptr<Asset>> assets;
    // Points at records owned by assets. Growing that vector moves the owning pointers, not the
    // records, so these addresses hold.
    AssetIndex index;
    std::map<std::string, std::string, std::less<>> fileOf;
    // Outlives the readers, one per source, that append to it; each entry therefore carries its
    // own file and path.
    std::vector<AssetReader::Deferred> deferred;

    for (const AssetSource& source : sources) {
        const AssetJson root = ParseAssetSource(source);
        AssetReader reader(source.file, deferred);
        if (!root.is_object()) reader.Fail("an object of named assets", root);
        for (const auto& [name, json] : root.items()) {
            auto scope = reader.Enter(name);
            if (const auto first = fileOf.find(name); first != fileOf.end())
                reader.Fail("duplicate asset name, first defined in " + first->second);
            std::unique_ptr<Asset> asset = ReadAsset(json, reader);
            asset->assetName_ = name;
            index.emplace(name, asset.get());
            fileOf.emplace(name, source.file);
            assets.push_back(std::move(asset));
        }
    }
    for (const AssetReader::Deferred& reference : deferred)
        if (std::string problem = reference.resolve(index); !problem.empty())
            throw AssetError(reference.file, reference.path, std::move(problem));

    // Replaces, never adds: the records of an earlier load are destroyed here, and pointers handed
    // out by Find, Get or All go with them.
    assets_ = std::move(assets);
    index_ = std::move(index);
    fileOf_ = std::move(fileOf);
    origin_ = "assets";
}

AssetDatabase& AssetDatabase::Shared() {
    static AssetDatabase shared;
    return shared;
}

}  // namespace eng
