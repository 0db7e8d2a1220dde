#pragma once
#include <functional>
#include <string>

// The door the rest of the game uses to the ad layer. `position` is the placement tag sent with
// the ad's paid-impression report ("Reload", "Item", "End", "UIUnlock", or empty).
class AdsUtility {
public:
    // The HUD's "show ads" switch. Off, rewards are granted and close actions run at once. The
    // HUD sets it while it lives.
    static inline bool isShowAds = true;

    // Runs `SucceededAction` once the reward is earned; with no ad ready it runs nothing.
    static void ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction);
    // Runs `ClosedAction` when the interstitial closes, or at once when none is shown.
    static void ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction);
    static bool IsRewardedAdsReady();
    static void SetBannerVisibility(bool flag);
    // Tries to put an app-open ad on screen now; false when none can be shown.
    static bool ShowAppOpenAds();
    static void SetRemovedAds(bool flag);
    static float GetBannerHeightInPixels(bool& bannerSizeReady);
    // True once the ad SDK has finished its start-up.
    static bool Initialized();
};
