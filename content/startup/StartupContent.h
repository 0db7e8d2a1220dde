#pragma once
#include <filesystem>

#include "content/Content.h"

namespace eng {
class Camera;
class GameObject;
class Scene;
}  // namespace eng

// The start-up share of the content: the ad and analytics services, the loading screen, the
// loading overlay and the home scene. Registers its record kinds before the data
// assets load, and adds its scenes first, the boot scene at 0.
void RegisterStartupContent(const ContentSettings& settings);

// Scene builders, in scene-list order.
void BuildBootScene(eng::Scene& scene, bool windowOverlays);
void BuildLoadingScene(eng::Scene& scene);
void BuildHomeScene(eng::Scene& scene);

// Template factories.
void BuildServices(eng::GameObject& root, const std::filesystem::path& remoteConfigServer);
void BuildLoaderOverlay(eng::GameObject& root);

// The scene's main camera, on an object of its own named and tagged as the engine looks for it.
eng::Camera& AddMainCamera();
// A main camera that clears to the night colour, for scenes that are all UI.
void AddBackdropCamera();
