/*
 * Turns a map's JSON file into a MapLayout and refuses one that does not hold together. The
 * Describe functions name the JSON fields of each record for the schema, while a placement is read
 * by hand. The two section tables tie a JSON name to a member vector. Both public readers go
 * through ReadLayout, which parses, reads the fields and last compares placements with spawn
 * points, as that needs the whole layout.
 */
#include "content/maps/MapLayout.h"

#include "engine/services/AssetSchema.h"

#include <algorithm>

#include "content/maps/MapPlaceables.h"
#include "engine/services/AssetDatabase.h"

// The pairs hold member pointers, so one table serves every layout. The array is static, which
// keeps the returned span valid after the call. Describe takes its block sections from here, so a
// new one needs a member and a row.
std::span<const std::pair<const char*, MapLayout::Blocks>> MapLayout::BlockSections() {
    static constexpr std::pair<const char*, Blocks> sections[] = {{"ground", &MapLayout::ground},
                                                                  {"walls", &MapLayout::walls},
                                                                  {"ramps", &MapLayout::ramps},
                                                                  {"decks", &MapLayout::decks},
                                                                  {"props", &MapLayout::props},
                                                                  {"water", &MapLayout::water}};
    return sections;
}

// A row added here is read by Describe, checked by CheckSpawnPoints and dropped by
// ReadMapLayoutLook without further changes.
std::span<const std::pair<const char*, MapLayout::Placements>> MapLayout::PlacementSections() {
    static constexpr std::pair<const char*, Placements> sections[] = {{"player", &MapLayout::player},
                                                                      {"vehicles", &MapLayout::vehicles},
                                                                      {"traps", &MapLayout::traps},
                                                                      {"portals", &MapLayout::portals},
                                                                      {"pickups", &MapLayout::pickups}};
    return sections;
}

// Read by hand: which fields "set" may hold depends on the template named beside it.
void eng::AssetValue<MapPlacement>::Read(MapPlacement& out, const AssetJson& json, AssetReader& reader) {
    if (!json.is_object()) reader.Fail(Expected(), json);
    static constexpr std::string_view FIELDS[] = {"template", "at", "position", "rotation", "set"};
    // Unknown keys are refused before any field is read, so a misspelt "postion" is reported by
    // that name and not as a missing position.
    for (const auto& [key, value] : json.items())
        if (std::find(std::begin(FIELDS), std::end(FIELDS), key) == std::end(FIELDS)) {
            auto scope = reader.Enter(key);
            reader.Fail("a placement has no field \"" + key + "\"");
        }

    const auto name = json.find("template");
    // Fail has to leave by exception: the block below dereferences name.
    if (name == json.end()) reader.Fail("missing field \"template\" (the name of a template)");
    std::string templateName;
    {
        auto scope = reader.Enter("template");
        AssetValue<std::string>::Read(templateName, *name, reader);
        out.templateRef = NamedRef<const Template>(templateName);
        // The name is resolved during the read, so templates must be registered before a layout
        // with placements is read.
        if (!out.templateRef.get()) reader.Fail("the name of a template", *name);
    }
    if (const auto at = json.find("at"); at != json.end()) {
        auto scope = reader.Enter("at");
        AssetValue<std::string>::Read(out.at, *at, reader);
    }
    if (const auto position = json.find("position"); position != json.end()) {
        auto scope = reader.Enter("position");
        // "at" was read first, so its value already tells whether a spawn point was given.
        if (!out.at.empty()) reader.Fail("a placement stands at a spawn point or at a position, not both");
        AssetValue<std::optional<Vector3>>::Read(out.position, *position, reader);
    }
    // From here on exactly one of the two is set. The test looks at the values, not the keys, so a
    // position that read as no value fails too.
    if (out.at.empty() && !out.position) reader.Fail("missing field \"at\" (a spawn point) or \"position\" ([x, y, z])");
    if (const auto rotation = json.find("rotation"); rotation != json.end()) {
        auto scope = reader.Enter("rotation");
        AssetValue<std::optional<Vector3>>::Read(out.rotation, *rotation, reader);
    }
    if (const auto set = json.find("set"); set != json.end()) {
        auto scope = reader.Enter("set");
        const MapPlaceables::Reader* fields = MapPlaceables::Find(templateName);
        // Without a registration even an empty "set" object is refused.
        if (!fields) reader.Fail("the template \"" + templateName + "\" takes no fields");
        // The fields are read and checked now, while the reader can still name their place in the
        // file; the function returned applies them later to the placed object. Without "set" it
        // stays empty, so test it before calling.
        out.apply = (*fields)(*set, reader);
    }
}

namespace {

void CheckSpawnPoints(const MapLayout& layout, eng::AssetReader& reader) {
    std::string names;
    // The map is sorted by name, so points "Yard" and "Gate" are listed as "Gate, Yard" in the
    // message.
    for (const auto& [name, point] : layout.spawnPoints) names += (names.empty() ? "" : ", ") + name;
    for (const auto& [section, placements] : MapLayout::PlacementSections())
        for (size_t i = 0; i < (layout.*placements).size(); ++i) {
            const std::string& at = (layout.*placements)[i].at;
            // An empty "at" means the placement stands at a position of its own.
            if (at.empty() || layout.spawnPoints.contains(at)) continue;
            // Entered from the outside in, so a bad third vehicle is reported under "vehicles", 2,
            // "at".
            auto inSection = reader.Enter(section);
            auto inPlacement = reader.Enter(i);
            auto inAt = reader.Enter("at");
            reader.Fail(names.empty() ? "a spawn point, but the map has none" : "a spawn point of this map (" + names + ")",
                        eng::AssetJson(at));
        }
}

}  // namespace

namespace {

MapLayout ReadLayout(const std::filesystem::path& file, bool withPlacements) {
    const eng::AssetSource source = eng::ReadAssetSource(file);
    eng::AssetJson json = eng::ParseAssetSource(source);
    // The sections go before the schema sees them, so no template is looked up. JSON that is not
    // an object has no keys to erase and is left for the schema to deal with.
    if (!withPlacements && json.is_object())
        for (const auto& [section, placements] : MapLayout::PlacementSections()) json.erase(section);
    std::vector<eng::AssetReader::Deferred> deferred;  // a layout refers to no other asset
    eng::AssetReader reader(source.file, deferred);
    MapLayout layout;
    eng::AssetSchema<MapLayout>::Get().Read(layout, json, reader);
    if (withPlacements) CheckSpawnPoints(layout, reader);
    return layout;
}

}  // namespace

MapLayout ReadMapLayout(const std::filesystem::path& file) { return ReadLayout(file, true); }

MapLayout ReadMapLayoutLook(const std::filesystem::path& file) { return ReadLayout(file, false); }

// In these functions field() marks what must be given; optional() leaves the member's initial
// value, here one tile each way.
void MapChecks::Describe(eng::AssetSchema<MapChecks>& s) {
    s.field("light", &MapChecks::light);
    s.field("dark", &MapChecks::dark);
    s.optional("tiles", &MapChecks::tiles);
}

// With only a name and position, a block is a white unit cube without a collider.
void MapBlock::Describe(eng::AssetSchema<MapBlock>& s) {
    s.field("name", &MapBlock::name);
    s.optional("shape", &MapBlock::shape);
    s.optional("color", &MapBlock::color);
    s.field("position", &MapBlock::position);
    s.optional("rotation", &MapBlock::rotation);
    s.optional("scale", &MapBlock::scale);
    s.optional("collider", &MapBlock::collider);
    s.optional("checks", &MapBlock::checks);
}

void MapSky::Describe(eng::AssetSchema<MapSky>& s) {
    s.optional("top", &MapSky::top);
    s.optional("horizon", &MapSky::horizon);
    s.optional("bottom", &MapSky::bottom);
}

void MapFog::Describe(eng::AssetSchema<MapFog>& s) {
    s.optional("color", &MapFog::color);
    s.optional("start", &MapFog::start);
    s.optional("end", &MapFog::end);
}

void MapLight::Describe(eng::AssetSchema<MapLight>& s) {
    s.optional("name", &MapLight::name);
    s.field("rotation", &MapLight::rotation);
    s.optional("color", &MapLight::color);
    s.optional("intensity", &MapLight::intensity);
}

void MapCamera::Describe(eng::AssetSchema<MapCamera>& s) {
    s.field("position", &MapCamera::position);
    s.field("lookAt", &MapCamera::lookAt);
}

void MapPoint::Describe(eng::AssetSchema<MapPoint>& s) {
    s.field("position", &MapPoint::position);
    s.optional("rotation", &MapPoint::rotation);
}

// Everything is optional, so an empty object reads as a map with the default sky and fog and no
// blocks.
void MapLayout::Describe(eng::AssetSchema<MapLayout>& s) {
    s.optional("sky", &MapLayout::sky);
    s.optional("fog", &MapLayout::fog);
    s.optional("lights", &MapLayout::lights);
    s.optional("camera", &MapLayout::camera);
    s.optional("vignette", &MapLayout::vignette);
    for (const auto& [name, blocks] : BlockSections()) s.optional(name, blocks);
    s.optional("spawnPoints", &MapLayout::spawnPoints);
    for (const auto& [name, placements] : PlacementSections()) s.optional(name, placements);
}
