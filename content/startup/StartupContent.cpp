/*
 * Loads the ad settings, then registers the service and loader templates and the boot, loading and
 * home scenes. A settings file that fails to load is logged and the registration goes on. The
 * order of the AddScene calls is the order of the scene list, so Boot has to stay first.
 */
#include "content/startup/StartupContent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameUtility.h"
#include "game/core/InputSetting.h"

namespace {

// The services' own settings are JSON but not data assets, so their extension keeps them out of
// the asset loader.
constexpr const char* AD_SETTINGS_FILE = "services/ad-settings.conf";
// This file and the next are defaults, used when the caller's settings leave the matching path
// empty.
constexpr const char* AD_SIMULATION_FILE = "services/ad-simulation.conf";
constexpr const char* REMOTE_CONFIG_SERVER_FILE = "services/remote-config-server.conf";

}  // namespace

void RegisterStartupContent(const ContentSettings& settings) {
    RegisterCoreKinds();
    std::string error;
    // Written to static members, so the values are in place before the boot scene creates the
    // AdsManager.
    if (!eng::AdSettings::Load(settings.dataDirectory / AD_SETTINGS_FILE, AdsManager::adSettings, error))
        eng::Log::Error(error, "; ads stay off");
    const std::filesystem::path simulation = settings.adSimulationFile.empty()
                                                 ? settings.dataDirectory / AD_SIMULATION_FILE
                                                 : settings.adSimulationFile;
    if (!eng::AdSimulation::Load(simulation, AdsManager::adSimulation, error))
        eng::Log::Error(error, "; the ad network keeps its default behaviour");

    const std::filesystem::path server = settings.remoteConfigFile.empty()
                                             ? settings.dataDirectory / REMOTE_CONFIG_SERVER_FILE
                                             : settings.remoteConfigFile;
    // The path is captured by value because the template is built after this function's local is
    // gone. The boot scene below likewise copies its one flag instead of holding on to the
    // settings.
    eng::Template::Register("Services", [server](eng::GameObject& root) { BuildServices(root, server); });
    eng::Template::Register("Loader", BuildLoaderOverlay);

    eng::SceneManager::AddScene("Boot", [overlays = settings.windowOverlays](eng::Scene& scene) {
        BuildBootScene(scene, overlays);
    });
    eng::SceneManager::AddScene(std::string(GameUtility::LOAD_SCENE), BuildLoadingScene);
    eng::SceneManager::AddScene(std::string(GameUtility::HOME_SCENE), BuildHomeScene);
}
