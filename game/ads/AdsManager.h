#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/AdNetwork.h"
#include "game/core/SingletonBehaviour.h"

enum class RewardedAdsRequestState { None = 0, Requested = 1, Succeeded = 2, Failed = 3 };

// Owns the ad SDK for the whole run: starts it once, loads every format and retries failed
// loads with capped exponential back-off, paces interstitials, keeps app-open ads away from the
// other full-screen ads, hides the banner under an app-open ad and reports paid impressions to
// analytics. Uses the process's ad network when one exists, else makes its own from
// `adSettings` and `adSimulation`.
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
    static constexpr float INTERSTITIAL_FIRST_LOAD_SECONDS = 1;
    static constexpr float BANNER_CREATE_SECONDS = 0.5f;
    static constexpr float REWARD_DELAY_SECONDS = 0.25f;

    bool isTurnOffAd = false;
    // Draws full-screen ads when the manager makes its own network; null watches each to its end.
    eng::AdPresenter* presenter = nullptr;

    std::function<void()> InterstitialAd_CloseAction;
    std::function<void()> RewardedAd_SucceededAction;
    bool doneAdsInterval = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appOpenRetryAttemp = 0;
    bool isInitialized = false;
    bool isShowingBanner = false;
    float bannerHeight = 0;
    bool isShowingAppOpenAds = false;
    int blockAppOpenAd = 0;
    std::chrono::system_clock::time_point appOpenAdLoadTime{};
    eng::RoutineHandle loadRewardedAdsDelayCoroutine;
    RewardedAdsRequestState rewardedAdsRequestState = RewardedAdsRequestState::None;
    bool removedAds = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool Initialized() const { return isInitialized; }

    void ShowRewardedAd(const std::string& position, std::function<void()> succeededEvent);
    void ShowInterstitialAd(const std::string& position, std::function<void()> ClosedEvent);
    bool IsRewardedReady() const;
    bool IsInterstitialLoaded() const;

    bool IsShowingAppOpenAds() const { return isShowingAppOpenAds; }
    bool IsAppOpenAdAvailable() const;
    bool ShowAppOpenAd();
    void BlockAppOpenAds() { ++blockAppOpenAd; }
    // Lifts one block after the unblock wait (game time).
    void UnlockAppOpenAds();

    void SetBannerAdVisibility(bool flag);
    void HideBanner();
    float GetBannerHeightInPixels(bool& bannerSizeReady) const;
    static float Dp2Px(float dp);

    // Keeps the interstitial gate shut for `interval` seconds of real time, or longer when an
    // earlier closing's wait ends later.
    void SetAdsInterval(float interval);
    void SetRemovedAds(bool flag) { removedAds = flag; }

    // Null until the start-up found or made one.
    eng::AdNetwork* network() const { return network_; }

private:
    void OnSdkInitialized();
    void SetUpAppOpen();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void UpdateBanner();
    void MeasureBanner();
    void LoadRewarded();
    void LiftImpressionBlock(bool& blocked);
    // Seconds before the next try after a failed load: 2^n clamped to [minimum, maximum].
    static float BackOffSeconds(int attempt, float minimum, float maximum);
    void ImpressionSuccessEvent(const eng::AdInfo& adInfo, const std::string& format, const std::string& position);

    eng::Routine Interval(float seconds);
    double intervalEndsAt_ = 0;  // real time
    eng::RoutineHandle intervalWait_;
    eng::Routine ReloadAfter(float seconds, std::string adUnit);
    eng::Routine ReloadRewardedAfter(float seconds);
    eng::Routine UnblockAppOpenAds();
    eng::Routine CreateBannerSoon();
    eng::Routine GrantRewardSoon();

    std::unique_ptr<eng::AdNetwork> ownNetwork_;
    eng::AdNetwork* network_ = nullptr;
    bool bannerCreated_ = false;
    // The shown full-screen ad's paid impression blocked app-open ads; its closing lifts that.
    bool interstitialBlocked_ = false;
    bool rewardedBlocked_ = false;
};
