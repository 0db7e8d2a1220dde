#pragma once
#include "engine/core/Event.h"

// Ad events other parts of the game subscribe to (Add with an owner, Remove by owner). Each
// Notify raises its event for the subscribers there are.
class AdsEventManager {
public:
    static inline eng::Event<float> OnBannerResized;
    static inline eng::Event<> OnAppOpenAdReadyToShow;
    static inline eng::Event<> OnAppOpenAdClosed;
    static inline eng::Event<> OnInterstitialAdRecordImpression;
    static inline eng::Event<> OnRewardedAdRecordImpression;
    static inline eng::Event<bool> OnRewardedAdStateChanged;
    static inline eng::Event<> OnRewardedAdsNotReadyCauseNoInternet;
    static inline eng::Event<> OnRewardedAdsNotReadyCauseLoading;
    // The banner went up (true) or down; the HUD makes room for it. The ad layer sits below the
    // HUD, so it tells it this way rather than by name.
    static inline eng::Event<bool> OnBannerVisibilityChanged;

    static void NotifyEventBannerResized(float size) { OnBannerResized.Invoke(size); }
    static void NotifyEventAppOpenAdReadyToShow() { OnAppOpenAdReadyToShow.Invoke(); }
    static void NotifyEventAppOpenAdClosed() { OnAppOpenAdClosed.Invoke(); }
    static void NotifyEventInterstitialAdRecordImpression() { OnInterstitialAdRecordImpression.Invoke(); }
    static void NotifyEventRewardedAdRecordImpression() { OnRewardedAdRecordImpression.Invoke(); }
    static void NotifyEventRewardedAdStateChanged(bool available) { OnRewardedAdStateChanged.Invoke(available); }
    static void NotifyEventRewardedAdsNotReadyCauseInternetNotReachable() { OnRewardedAdsNotReadyCauseNoInternet.Invoke(); }
    static void NotifyEventRewardedAdsNotReadyCauseLoading() { OnRewardedAdsNotReadyCauseLoading.Invoke(); }
    static void NotifyEventBannerVisibilityChanged(bool shown) { OnBannerVisibilityChanged.Invoke(shown); }
};
