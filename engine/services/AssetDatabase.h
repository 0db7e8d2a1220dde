#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/services/AssetError.h"
#include "engine/services/AssetKinds.h"

namespace eng {

// One data file: the name it is reported under and its text.
struct AssetSource {
    std::string file;
    std::string text;
};

// Reads a data file whole; throws AssetError when it cannot be read.
AssetSource ReadAssetSource(const std::filesystem::path& file);
// Parses a data file as the database does, refusing two members of one object with the same
// name; throws AssetError naming the file and the place.
AssetJson ParseAssetSource(const AssetSource& source);

// The data assets of the game, owned here for the whole run. A file is a JSON object whose
// members are named assets, each with a `kind` naming its registered record type:
//   { "AK47": { "kind": "GunData", "title": "AK47", "fireRate": 10 }, "Pistol": { ... } }
// Names are unique across all files. References between assets resolve after every file is
// read. Any problem throws AssetError carrying the one line to print, and leaves the database
// as it was. Register the kinds (AssetKinds::Register), the templates and the other modules'
// resolvers (NamedResolver) before loading: names of templates, clips, sprites and
// controllers are checked during the load whenever their resolver is known.
class AssetDatabase {
public:
    // Every *.json file below `directory`, in path order so every machine loads alike, except
    // those in the folders of `directory` named in `skipped` (JSON that is read otherwise).
    void LoadDirectory(const std::filesystem::path& directory, const std::vector<std::string>& skipped = {});
    void Load(std::span<const AssetSource> sources);

    template <class T>
    const T* Find(std::string_view name) const {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : dynamic_cast<const T*>(found->second);
    }
    // Throws AssetError when there is no such asset of that type.
    template <class T>
    const T& Get(std::string_view name) const {
        if (const T* asset = Find<T>(name)) return *asset;
        throw AssetError(origin_, "", "no " + AssetKinds::NameOf(typeid(T)) + " asset named \"" + std::string(name) + "\"");
    }
    // In load order: files in path order, assets in the order they are written.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> matches;
        for (const auto& asset : assets_)
            if (const T* match = dynamic_cast<const T*>(asset.get())) matches.push_back(match);
        return matches;
    }
    size_t size() const { return assets_.size(); }
    // The file an asset was read from, for messages about it; empty for no such asset.
    std::string_view FileOf(std::string_view name) const {
        const auto found = fileOf_.find(name);
        return found == fileOf_.end() ? std::string_view() : std::string_view(found->second);
    }

    // The game's database, loaded by the app at start-up.
    static AssetDatabase& Shared();

private:
    std::vector<std::unique_ptr<Asset>> assets_;
    AssetIndex index_;
    std::map<std::string, std::string, std::less<>> fileOf_;
    std::string origin_ = "assets";  // what lookups are reported against
};

}  // namespace eng
