#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/EnumNames.h"
#include "engine/services/NamedRef.h"

// A map as its JSON layout file describes it (content/data/maps/TITLE.json). Every field may be
// left out.
enum class MapShape { Cube, Sphere, Capsule, Cylinder };
enum class MapCollider { None, Box, Sphere, Capsule };

constexpr eng::EnumName<MapShape> MAP_SHAPE_NAMES[] = {
    {MapShape::Cube, "Cube"}, {MapShape::Sphere, "Sphere"}, {MapShape::Capsule, "Capsule"}, {MapShape::Cylinder, "Cylinder"}};
constexpr std::span<const eng::EnumName<MapShape>> EnumNames(MapShape) { return MAP_SHAPE_NAMES; }
constexpr eng::EnumName<MapCollider> MAP_COLLIDER_NAMES[] = {
    {MapCollider::None, "None"}, {MapCollider::Box, "Box"}, {MapCollider::Sphere, "Sphere"}, {MapCollider::Capsule, "Capsule"}};
constexpr std::span<const eng::EnumName<MapCollider>> EnumNames(MapCollider) { return MAP_COLLIDER_NAMES; }

// A two-colour checker over a block, `tiles` times across each way.
struct MapChecks {
    eng::Color light, dark;
    eng::Vector2 tiles{1, 1};

    static void Describe(eng::AssetSchema<MapChecks>& s);
};

// One primitive of the level; rotation in Euler degrees.
struct MapBlock {
    std::string name;
    MapShape shape = MapShape::Cube;
    eng::Color color = eng::Color::white;
    eng::Vector3 position, rotation, scale{1, 1, 1};
    MapCollider collider = MapCollider::None;
    std::optional<MapChecks> checks;

    static void Describe(eng::AssetSchema<MapBlock>& s);
};

struct MapSky {
    eng::Color top = eng::RenderSettings{}.skyTopColor;
    eng::Color horizon = eng::RenderSettings{}.skyHorizonColor;
    eng::Color bottom = eng::RenderSettings{}.skyBottomColor;

    static void Describe(eng::AssetSchema<MapSky>& s);
};

struct MapFog {
    eng::Color color = eng::RenderSettings{}.fogColor;
    float start = eng::RenderSettings{}.fogStartDistance;
    float end = eng::RenderSettings{}.fogEndDistance;

    static void Describe(eng::AssetSchema<MapFog>& s);
};

// A directional light; colour and intensity default to the engine's.
struct MapLight {
    std::string name = "Sun";
    eng::Vector3 rotation;
    std::optional<eng::Color> color;
    std::optional<float> intensity;

    static void Describe(eng::AssetSchema<MapLight>& s);
};

// Where the map is seen from when no player stands in it.
struct MapCamera {
    eng::Vector3 position, lookAt;

    static void Describe(eng::AssetSchema<MapCamera>& s);
};

struct MapPoint {
    eng::Vector3 position, rotation;

    static void Describe(eng::AssetSchema<MapPoint>& s);
};

// A copy of a registered template, placed at a named spawn point ("at") or a position, with the
// fields its placeable registration reads from "set" (see MapPlaceables).
struct MapPlacement {
    eng::NamedRef<const eng::Template> templateRef;
    std::string at;
    std::optional<eng::Vector3> position;
    std::optional<eng::Vector3> rotation;  // else the spawn point's, or none
    std::function<void(eng::GameObject&)> apply;
};

template <>
struct eng::AssetValue<MapPlacement> {
    static std::string Expected() { return "a placement object"; }
    static void Read(MapPlacement& out, const AssetJson& json, AssetReader& reader);
};

struct MapLayout {
    MapSky sky;
    MapFog fog;
    std::vector<MapLight> lights;
    std::optional<MapCamera> camera;
    std::optional<float> vignette;
    // The level's blocks by what they are; every section takes any block. Water is drawn like
    // the rest and stops what drives into it: its top is the surface.
    std::vector<MapBlock> ground, walls, ramps, decks, props, water;
    std::map<std::string, MapPoint> spawnPoints;
    // What later work places; each section takes any placeable template.
    std::vector<MapPlacement> player, vehicles, traps, portals, pickups;

    static void Describe(eng::AssetSchema<MapLayout>& s);

    using Blocks = std::vector<MapBlock> MapLayout::*;
    using Placements = std::vector<MapPlacement> MapLayout::*;
    static std::span<const std::pair<const char*, Blocks>> BlockSections();
    static std::span<const std::pair<const char*, Placements>> PlacementSections();
};

// Reads and checks a layout file: its JSON, every field, the templates named and the spawn
// points placements stand at. Throws eng::AssetError naming the file, the JSON path and the
// problem.
MapLayout ReadMapLayout(const std::filesystem::path& file);
// Only what the layout shows (sky, fog, lights, blocks, spawn points), leaving out the placements,
// whose templates and scenes may not all be known yet; throws as ReadMapLayout does.
MapLayout ReadMapLayoutLook(const std::filesystem::path& file);
