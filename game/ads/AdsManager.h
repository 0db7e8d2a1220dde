#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/AdNetwork.h"
#include "game/core/SingletonBehaviour.h"

// Owns the ad SDK for the whole run: starts it once, loads the app-open format with capped
// exponential back-off, keeps app-open ads away from other full-screen ads, and reports paid
// impressions to analytics. Uses the process's ad network when one exists, else makes its own
// from `adSettings` and `adSimulation`.
class AdsManager : public SingletonBehaviour<AdsManager> {
public:
    // The publishing account's SDK key and ad units, from the build's settings file.
    static inline eng::AdSettings adSettings;
    // How the simulated network behaves when the manager makes its own.
    static inline eng::AdSimulation adSimulation;
    // Set once the SDK start was requested in this process.
    static inline bool started = false;

    static constexpr float START_DELAY_SECONDS = 10;
    static constexpr float APP_OPEN_UNBLOCK_SECONDS = 5;
    static constexpr auto APP_OPEN_MAX_AGE = std::chrono::hours(2);

    bool isTurnOffAd = false;
    // Draws full-screen ads when the manager makes its own network; null watches each to its end.
    eng::AdPresenter* presenter = nullptr;

    bool doneAdsInterval = false;
    int appOpenRetryAttemp = 0;
    bool isInitialized = false;
    bool isShowingAppOpenAds = false;
    int blockAppOpenAd = 0;
    std::chrono::system_clock::time_point appOpenAdLoadTime{};
    bool removedAds = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool Initialized() const { return isInitialized; }
    bool IsShowingAppOpenAds() const { return isShowingAppOpenAds; }
    bool IsAppOpenAdAvailable() const;
    bool ShowAppOpenAd();
    void BlockAppOpenAds() { ++blockAppOpenAd; }
    // Lifts one block after the unblock wait (game time).
    void UnlockAppOpenAds();
    void SetRemovedAds(bool flag) { removedAds = flag; }

    // Null until the start-up found or made one.
    eng::AdNetwork* network() const { return network_; }

private:
    void OnSdkInitialized();
    void SetUpAppOpen();
    // Seconds before the next try after a failed load: 2^n clamped to [minimum, maximum].
    static float BackOffSeconds(int attempt, float minimum, float maximum);
    void ImpressionSuccessEvent(const eng::AdInfo& adInfo, const std::string& format, const std::string& position);

    eng::Routine StartDelay();
    eng::Routine ReloadAfter(float seconds, std::string adUnit);
    eng::Routine UnblockAppOpenAds();

    std::unique_ptr<eng::AdNetwork> ownNetwork_;
    eng::AdNetwork* network_ = nullptr;
};
