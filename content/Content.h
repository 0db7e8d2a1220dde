#pragma once
#include <filesystem>

// Where the authored content lives and what the command line chose for it.
struct ContentSettings {
    std::filesystem::path dataDirectory;     // content/data: the JSON data assets
    std::filesystem::path remoteConfigFile;  // empty: the bundled default "server" file
    std::filesystem::path adSimulationFile;  // empty: the bundled ad-network simulation
    // Ads and the review sheet shown as a window shows them (waiting for their close buttons),
    // headless too: how a headless replay of a windowed recording meets the same screens.
    bool windowOverlays = false;
};

// Registers every data asset, template and scene, the boot scene first, so that loading scene 0
// starts the game. Throws eng::AssetError (one line: file, JSON path, expected, found) on a bad asset.
void RegisterContent(const ContentSettings& settings);
