// A remote-configuration "server" file, fetched and applied the way the game does at start-up.
// Whatever the server holds, the tuning values stay finite and the fetched ones are stored.
#include <cmath>
#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/services/KeyValueStore.h"
#include "game/ads/RemoteConfigManager.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

eng::Engine& FetchingEngine() {
    static eng::Engine* engine = [] {
        fuzz::SilenceLog();
        return new eng::Engine;
    }();
    return *engine;
}

bool AllFinite() {
    using M = RemoteConfigManager;
    for (float value : {M::interstitialAd_Interval, M::interstitialAdRewarded_Interval, M::interstitialAd_MinReloadFailedDelay,
                        M::interstitialAd_MaxReloadFailedDelay, M::rewardedAd_MinReloadFailedDelay,
                        M::rewardedAd_MaxReloadFailedDelay})
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = FetchingEngine();
    const auto server = fuzz::WriteScratch("remote-config.conf", fuzz::Text(data, size));
    eng::PlayerPrefs::store() = eng::KeyValueStore();
    RemoteConfigManager::ResetToDefaults();

    eng::GameObject& object = eng::GameObject::Create("Remote Config");
    auto& config = object.AddComponent<RemoteConfigManager>(server);
    config.service().SetFetchLatency(0);
    bool answered = false;
    config.OnFetchCompleted.Add([&answered](bool) { answered = true; });
    config.Initialize();
    for (int frame = 0; frame < 5 && !answered; ++frame) engine.Frame(0.02f);
    if (!answered || !AllFinite()) std::abort();
    // A restart reads back what the fetch stored.
    if (config.isDataFetched) {
        const float interval = RemoteConfigManager::interstitialAd_Interval;
        RemoteConfigManager::ResetToDefaults();
        config.LoadData();
        if (RemoteConfigManager::interstitialAd_Interval != interval) std::abort();
    }
    eng::Destroy(&object);
    engine.Frame(0.02f);
    return 0;
}
