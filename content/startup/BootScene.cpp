#include "content/audio/AudioContent.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/ReviewOverlay.h"
#include "content/startup/StartupContent.h"
#include "content/ui/UITheme.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/startup/GameInitilizing.h"

eng::Camera& AddMainCamera() {
    eng::GameObject& object = eng::GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<eng::AudioListener>();
    return object.AddComponent<eng::Camera>();
}

void AddBackdropCamera() {
    eng::Camera& camera = AddMainCamera();
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    camera.backgroundColor = ui_theme::NIGHT;
}

// The managers that live for the whole run, on one object kept across scene loads.
void BuildServices(eng::GameObject& root, const std::filesystem::path& remoteConfigServer) {
    const std::filesystem::path& settingsFile = eng::PlayerPrefs::store().filePath();
    const std::filesystem::path analyticsLog =
        settingsFile.empty() ? std::filesystem::path() : settingsFile.parent_path() / eng::Analytics::LOG_FILE_NAME;
    auto& remoteConfig = root.AddComponent<RemoteConfigManager>(remoteConfigServer);
    auto& analytics = root.AddComponent<AnalyticsManager>(analyticsLog);
    analytics.remoteConfig = &remoteConfig;
    root.AddComponent<AdsManager>();
}

void BuildBootScene(eng::Scene&, bool windowOverlays) {
    AddBackdropCamera();
    // In a window ads are drawn over everything with a countdown and a close button; headless
    // runs watch each one to its end, and a review closes by itself. Made first, so it is awake before the ad manager hands it on.
    const auto* renderer = eng::Engine::Current().GetSystem<eng::RenderSystem>();
    const bool windowed = (renderer && !renderer->headless()) || windowOverlays;
    eng::AdOverlay* overlay = windowed ? &eng::AdOverlay::Create() : nullptr;
    if (windowed) eng::ReviewOverlay::Create();  // the store's review sheet, simulated the same way
    eng::Template::Find("Services")->Instantiate().GetComponent<AdsManager>()->presenter = overlay;
    AddSoundManager();
    eng::GameObject::Create("GameInitilizing").AddComponent<GameInitilizing>();
}
