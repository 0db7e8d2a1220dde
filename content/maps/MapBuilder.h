#pragma once
#include <filesystem>

struct MapLayout;

namespace eng {
class Scene;
}

// Layouts live in this folder of the data directory, one per map: "maps/" + title + ".json".
inline constexpr const char* MAP_LAYOUT_FOLDER = "maps";

// Adds the scene "Map " + title for every map record of the loaded data assets. Each load reads
// its layout file first; a layout that does not read keeps the current scene and logs why.
void RegisterMapScenes(const std::filesystem::path& dataDirectory);

// Puts the map into the scene being built: atmosphere, lights, the level, spawn points, the
// camera, the placed templates (the player among them), then the sandbox's share of a play scene.
void BuildMap(const MapLayout& layout, eng::Scene& scene);
