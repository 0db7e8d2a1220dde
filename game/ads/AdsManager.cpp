/*
 * Runs banner, interstitial, rewarded and app-open ads on one ad network, driven by that network's
 * callbacks. Awake finds or makes the network and starts it; when the start reports back, each
 * format registers its handlers with this manager as owner and arranges its first ad. For the
 * full-screen formats a closing, a failed display or a failed load then leads to the next load.
 * Two shared gates pace them: doneAdsInterval must be true for an interstitial, and blockAppOpenAd
 * must be 0 for an app-open ad. The show methods only request an ad; its outcome comes through the
 * callbacks.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsPosition.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RemoteConfigManager.h"

namespace {

// Handlers capture the manager's `this`, so none may stay behind on a network that outlives it. A
// callback list newly used by a SetUp method has to be removed here as well.
void Unsubscribe(eng::AdCallbacks& callbacks, const void* owner) {
    callbacks.loaded.Remove(owner);
    callbacks.loadFailed.Remove(owner);
    callbacks.displayed.Remove(owner);
    callbacks.displayFailed.Remove(owner);
    callbacks.hidden.Remove(owner);
    callbacks.clicked.Remove(owner);
    callbacks.revenuePaid.Remove(owner);
    callbacks.rewardReceived.Remove(owner);
}

// Runs and clears a one-shot action; the action may set a new one.
void RunOnce(std::function<void()>& action) {
    // The slot is emptied before the call, so an action stored by the running one survives, and a
    // repeated event finds nothing to run.
    if (std::function<void()> pending = std::exchange(action, nullptr)) pending();
}

}  // namespace

void AdsManager::Awake() {
    if (!Claim()) return;
    if (isTurnOffAd) {
        eng::Log::Error("Turn Off Ad");
        return;
    }
    // `started` is static and outlives any one manager. A manager that stops here keeps a null
    // network_, so its ready checks answer false and ShowInterstitialAd goes straight to the
    // caller's close action.
    if (started) {
        eng::Log::Error("Ads SDK was already started in this process");
        return;
    }
    // A network that already exists is borrowed; ownNetwork_ stays empty then, which is how
    // OnDestroy tells the two cases apart.
    network_ = eng::AdNetwork::Current();
    if (!network_) {
        ownNetwork_ = std::make_unique<eng::AdNetwork>(adSettings, adSimulation);
        ownNetwork_->SetPresenter(presenter);
        network_ = ownNetwork_.get();
    }
    eng::Log::Info("Ads SDK starting at ", eng::Time::realtimeSinceStartup(), " s");
    started = true;
    network_->Initialize([this] { OnSdkInitialized(); });
    // Holds back the first interstitial for the start delay, even if one has loaded by then.
    SetAdsInterval(START_DELAY_SECONDS);
}

void AdsManager::OnDestroy() {
    if (!network_ || ownNetwork_) return;  // our own network goes with us
    for (eng::AdFormat format :
         {eng::AdFormat::Banner, eng::AdFormat::Interstitial, eng::AdFormat::Rewarded, eng::AdFormat::AppOpen})
        Unsubscribe(network_->callbacks(format), this);
}

// Each SetUp method adds its handlers before it asks for a load, so no result can arrive unheard.
void AdsManager::OnSdkInitialized() {
    eng::Log::Info("Ads SDK initialized at ", eng::Time::realtimeSinceStartup(), " s");
    isInitialized = true;
    SetUpAppOpen();
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
}

float AdsManager::BackOffSeconds(int attempt, float minimum, float maximum) {
    // With limits 2 and 128, failures 1, 2 and 3 wait 2, 4 and 8 seconds, and from the 7th on the
    // wait stays at 128. The exponent stops at 30 so a long run of failures cannot overflow the
    // float.
    const float exponential = std::pow(2.0f, static_cast<float>(std::min(attempt, 30)));
    // std::clamp needs its upper bound to be no less than the lower one, so a configured maximum
    // below the minimum is raised to it.
    return std::clamp(exponential, minimum, std::max(minimum, maximum));
}

// The unit name is taken by value because the routine is still waiting after the caller's string
// may be gone.
eng::Routine AdsManager::ReloadAfter(float seconds, std::string adUnit) {
    co_await eng::WaitForSecondsRealtime{seconds};
    network_->LoadAd(adUnit);
}

// One wait, until the latest end any closing asked for: a shorter wait begun later (a rewarded
// ad closed soon after an interstitial) must not open the gate before the interstitial's interval.
void AdsManager::SetAdsInterval(float interval) {
    doneAdsInterval = false;
    const double now = eng::Time::unscaledTime();
    // With intervals of 60 and 20, an interstitial closed at second 100 sets the end to 160. A
    // rewarded ad closed at 120 asks for 140, the later end stays, and the new wait is 40 seconds.
    intervalEndsAt_ = std::max(intervalEndsAt_, now + interval);
    // The replaced wait must not finish on its own, or it would open the gate before the new end.
    StopCoroutine(intervalWait_);
    intervalWait_ = StartCoroutine(Interval(static_cast<float>(intervalEndsAt_ - now)));
}

eng::Routine AdsManager::Interval(float seconds) {
    co_await eng::WaitForSecondsRealtime{seconds};
    doneAdsInterval = true;
}

// Sends two reports for one paid impression, one for revenue and one for the impression itself.
// Without an analytics manager both are dropped.
void AdsManager::ImpressionSuccessEvent(const eng::AdInfo& adInfo, const std::string& format,
                                        const std::string& position) {
    AnalyticsManager* analytics = AnalyticsManager::instance.get();
    if (!analytics) return;
    analytics->LogEventAdsRevenue(position, adInfo.adUnitIdentifier, adInfo.networkName, format, adInfo.revenue, "usd");
    analytics->LogEventAdsImpression(position, format, adInfo.revenue, "usd");
}

// --- App-open ads ---

void AdsManager::SetUpAppOpen() {
    eng::AdCallbacks& appOpen = network_->appOpen();
    appOpen.revenuePaid.Add(this, [this](const std::string&, const eng::AdInfo& info) {
        ImpressionSuccessEvent(info, "app_open", AdsPosition::positionAppOpen);
    });
    // The flag is set first because UpdateBanner reads it to decide that the banner must go.
    appOpen.displayed.Add(this, [this](const std::string&, const eng::AdInfo&) {
        isShowingAppOpenAds = true;
        UpdateBanner();
    });
    // A display that fails also raises the closed event, so a subscriber waiting for the ad to end
    // is not left waiting.
    appOpen.displayFailed.Add(this, [this](const std::string& unit, const eng::AdError&, const eng::AdInfo&) {
        network_->LoadAd(unit);
        AdsEventManager::NotifyEventAppOpenAdClosed();
    });
    appOpen.hidden.Add(this, [this](const std::string& unit, const eng::AdInfo&) {
        // Block and delayed unlock together form a cool-down: the count rises by one now and falls
        // again after APP_OPEN_UNBLOCK_SECONDS, and no app-open ad can be shown in between.
        BlockAppOpenAds();
        UnlockAppOpenAds();
        isShowingAppOpenAds = false;
        network_->LoadAd(unit);
        UpdateBanner();
        AdsEventManager::NotifyEventAppOpenAdClosed();
    });
    appOpen.loaded.Add(this, [this](const std::string&, const eng::AdInfo&) {
        // ShowAppOpenAd measures the ad's age from here, on the network's own clock.
        appOpenAdLoadTime = network_->Now();
        eng::Log::Warning("App open ad loaded");
        // The retry counter is deliberately not reset: app-open back-off keeps growing.
    });
    appOpen.loadFailed.Add(this, [this](const std::string& unit, const eng::AdError&) {
        appOpenRetryAttemp += 1;
        // App-open loads use the interstitial's delay limits. As the counter only grows, with a
        // maximum of 128 the 7th failure and later ones wait 128 seconds, whatever loaded in
        // between.
        StartCoroutine(ReloadAfter(BackOffSeconds(appOpenRetryAttemp, RemoteConfigManager::interstitialAd_MinReloadFailedDelay,
                                                  RemoteConfigManager::interstitialAd_MaxReloadFailedDelay),
                                   unit));
    });
    network_->LoadAd(network_->settings().appOpenUnit);
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return network_ && network_->IsAdReady(network_->settings().appOpenUnit);
}

// True means the ad was requested, not that it appeared; a failed display is reported through its
// callback.
bool AdsManager::ShowAppOpenAd() {
    if (removedAds || blockAppOpenAd != 0 || isShowingAppOpenAds || !IsAppOpenAdAvailable()) return false;
    // The network is known to exist here, since the availability check above is false without one.
    // An ad exactly APP_OPEN_MAX_AGE old already counts as too old.
    if (network_->Now() - appOpenAdLoadTime >= APP_OPEN_MAX_AGE) return false;
    network_->ShowAd(network_->settings().appOpenUnit, AdsPosition::positionAppOpen);
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    return true;
}

void AdsManager::UnlockAppOpenAds() { StartCoroutine(UnblockAppOpenAds()); }

// Only a paid impression blocked app-open ads; a closing without one has nothing to lift, and
// lifting anyway would leave the count below zero and app-open ads off for good.
void AdsManager::LiftImpressionBlock(bool& blocked) {
    if (std::exchange(blocked, false)) UnlockAppOpenAds();
}

// The block is a count, not a flag, so overlapping closings each lift their own block and app-open
// ads return only after the last one.
eng::Routine AdsManager::UnblockAppOpenAds() {
    co_await eng::WaitForSeconds{APP_OPEN_UNBLOCK_SECONDS};
    blockAppOpenAd -= 1;
}

// Going to the background only sets the tag for the report; coming back tries to show the ad, and
// a refusal has no further effect.
void AdsManager::OnApplicationPause(bool paused) {
    if (paused)
        AdsPosition::positionAppOpen = "app_paused";
    else
        ShowAppOpenAd();
}

// --- Banner ---

float AdsManager::Dp2Px(float dp) { return dp * eng::Screen::dpi() / 160; }

void AdsManager::MeasureBanner() {
    // Density-independent units become pixels at 160 dpi to one: a 50 dp banner on a 320 dpi
    // screen is 100 pixels high.
    bannerHeight = Dp2Px(eng::AdNetwork::AdaptiveBannerHeightDp());
    AdsEventManager::NotifyEventBannerResized(bannerHeight);
}

void AdsManager::SetUpBanner() {
    network_->banner().revenuePaid.Add(this, [this](const std::string&, const eng::AdInfo& info) {
        ImpressionSuccessEvent(info, "banner", AdsPosition::positionBanner);
    });
    // With ads removed no banner is made, so bannerCreated_ stays false and UpdateBanner does
    // nothing.
    if (removedAds) return;
    StartCoroutine(CreateBannerSoon());
    // Announces the expected height before the banner exists; CreateBannerSoon measures again once
    // it does.
    MeasureBanner();
}

eng::Routine AdsManager::CreateBannerSoon() {
    co_await eng::WaitForSecondsRealtime{BANNER_CREATE_SECONDS};
    const std::string& unit = network_->settings().bannerUnit;
    network_->CreateBanner(unit, eng::BannerPosition::TopCenter);
    network_->SetBannerExtraParameter(unit, "adaptive_banner", "true");
    network_->SetBannerPosition(unit, eng::BannerPosition::TopCenter);
    // Must precede UpdateBanner, which returns early until this is set. That call applies whatever
    // visibility was asked for during the wait.
    bannerCreated_ = true;
    UpdateBanner();
    network_->SetBannerBackgroundColor(unit, eng::Color::black);
    MeasureBanner();
    eng::Log::Info("banner height max: ", bannerHeight);
}

void AdsManager::SetBannerAdVisibility(bool flag) {
    isShowingBanner = flag;
    UpdateBanner();
}

// The HUD's banner placeholders follow while a HUD listens; otherwise only the SDK hears it.
void AdsManager::UpdateBanner() {
    if (!bannerCreated_) return;
    // isShowingBanner holds only the wish, so a banner hidden by an app-open ad comes back by
    // itself when that ad closes.
    const bool shown = isShowingBanner && !removedAds && !isShowingAppOpenAds;
    if (shown)
        network_->ShowBanner(network_->settings().bannerUnit);
    else
        HideBanner();
    AdsEventManager::NotifyEventBannerVisibilityChanged(shown);
}

// Leaves isShowingBanner as it is and raises no event, so a later UpdateBanner may show the banner
// again.
void AdsManager::HideBanner() {
    if (network_) network_->HideBanner(network_->settings().bannerUnit);
}

float AdsManager::GetBannerHeightInPixels(bool& bannerSizeReady) const {
    // The height is 0 until the first measurement, which is reported as not ready.
    bannerSizeReady = bannerHeight > 0;
    return bannerHeight;
}

// --- Interstitials ---

void AdsManager::SetUpInterstitial() {
    eng::AdCallbacks& interstitial = network_->interstitial();
    interstitial.loaded.Add(this, [this](const std::string&, const eng::AdInfo&) {
        interstitialRetryAttempt = 0;
        eng::Log::Warning("Interstitial ad loaded");
    });
    interstitial.loadFailed.Add(this, [this](const std::string& unit, const eng::AdError&) {
        interstitialRetryAttempt += 1;
        StartCoroutine(ReloadAfter(BackOffSeconds(interstitialRetryAttempt, RemoteConfigManager::interstitialAd_MinReloadFailedDelay,
                                                  RemoteConfigManager::interstitialAd_MaxReloadFailedDelay),
                                   unit));
    });
    interstitial.displayFailed.Add(this, [this](const std::string& unit, const eng::AdError&, const eng::AdInfo&) {
        RunOnce(InterstitialAd_CloseAction);
        // ShowInterstitialAd shut the gate, and only a finished interval wait opens it again, so a
        // failed display has to start one too.
        SetAdsInterval(RemoteConfigManager::interstitialAd_Interval);
        network_->LoadAd(unit);
    });
    interstitial.hidden.Add(this, [this](const std::string& unit, const eng::AdInfo&) {
        // The close action runs while the gate is still shut from the showing, so an interstitial
        // requested inside it is normally passed over and its own close action runs at once.
        RunOnce(InterstitialAd_CloseAction);
        network_->LoadAd(unit);
        SetAdsInterval(RemoteConfigManager::interstitialAd_Interval);
        LiftImpressionBlock(interstitialBlocked_);
    });
    interstitial.revenuePaid.Add(this, [this](const std::string&, const eng::AdInfo& info) {
        ImpressionSuccessEvent(info, "interstitial", AdsPosition::positionInterstitial);
        BlockAppOpenAds();
        // Remembers that this ad added a block, so that its closing takes exactly that one away.
        interstitialBlocked_ = true;
        AdsEventManager::NotifyEventInterstitialAdRecordImpression();
    });
    StartCoroutine(ReloadAfter(INTERSTITIAL_FIRST_LOAD_SECONDS, network_->settings().interstitialUnit));
}

bool AdsManager::IsInterstitialLoaded() const {
    return network_ && network_->IsAdReady(network_->settings().interstitialUnit);
}

// The close action runs in every refused case too, so callers can continue their flow from it
// alone. `position` goes to the network, while the analytics report reads
// AdsPosition::positionInterstitial.
void AdsManager::ShowInterstitialAd(const std::string& position, std::function<void()> ClosedEvent) {
    if (removedAds || !doneAdsInterval || !IsInterstitialLoaded()) {
        if (ClosedEvent) ClosedEvent();
        return;
    }
    doneAdsInterval = false;
    // Stored before the ad is shown, so a callback raised during ShowAd already finds it.
    InterstitialAd_CloseAction = std::move(ClosedEvent);
    network_->ShowAd(network_->settings().interstitialUnit, position);
}

// --- Rewarded ads ---

void AdsManager::LoadRewarded() {
    // Set before the request, so a result that arrives during LoadAd is not overwritten.
    rewardedAdsRequestState = RewardedAdsRequestState::Requested;
    network_->LoadAd(network_->settings().rewardedUnit);
}

void AdsManager::SetUpRewarded() {
    eng::AdCallbacks& rewarded = network_->rewarded();
    rewarded.loaded.Add(this, [this](const std::string&, const eng::AdInfo&) {
        eng::Log::Warning("Rewarded ad loaded");
        rewardedAdsRequestState = RewardedAdsRequestState::Succeeded;
        rewardedRetryAttempt = 0;
        AdsEventManager::NotifyEventRewardedAdStateChanged(true);
    });
    rewarded.loadFailed.Add(this, [this](const std::string&, const eng::AdError&) {
        rewardedAdsRequestState = RewardedAdsRequestState::Failed;
        rewardedRetryAttempt += 1;
        // The handle is kept so that ShowRewardedAd can cut this wait short.
        loadRewardedAdsDelayCoroutine = StartCoroutine(ReloadRewardedAfter(BackOffSeconds(
            rewardedRetryAttempt, RemoteConfigManager::rewardedAd_MinReloadFailedDelay,
            RemoteConfigManager::rewardedAd_MaxReloadFailedDelay)));
    });
    rewarded.displayFailed.Add(this, [this](const std::string&, const eng::AdError&, const eng::AdInfo&) {
        rewardedAdsRequestState = RewardedAdsRequestState::None;
        LoadRewarded();
    });
    rewarded.hidden.Add(this, [this](const std::string&, const eng::AdInfo&) {
        rewardedAdsRequestState = RewardedAdsRequestState::None;
        LoadRewarded();
        // Closing a rewarded ad also holds back interstitials, for an interval of its own.
        SetAdsInterval(RemoteConfigManager::interstitialAdRewarded_Interval);
        LiftImpressionBlock(rewardedBlocked_);
    });
    // Only this event leads to the reward; closing the ad does not grant it.
    rewarded.rewardReceived.Add(this, [this](const std::string&, const eng::AdReward&, const eng::AdInfo&) {
        StartCoroutine(GrantRewardSoon());
    });
    rewarded.revenuePaid.Add(this, [this](const std::string&, const eng::AdInfo& info) {
        ImpressionSuccessEvent(info, "rewarded", AdsPosition::positionRewarded);
        BlockAppOpenAds();
        rewardedBlocked_ = true;
        AdsEventManager::NotifyEventRewardedAdRecordImpression();
    });
    LoadRewarded();
}

eng::Routine AdsManager::ReloadRewardedAfter(float seconds) {
    co_await eng::WaitForSecondsRealtime{seconds};
    // An empty handle means no retry is waiting, which ShowRewardedAd relies on.
    loadRewardedAdsDelayCoroutine = {};
    LoadRewarded();
}

eng::Routine AdsManager::GrantRewardSoon() {
    co_await eng::WaitForSecondsRealtime{REWARD_DELAY_SECONDS};
    RunOnce(RewardedAd_SucceededAction);
}

bool AdsManager::IsRewardedReady() const {
    return network_ && network_->IsAdReady(network_->settings().rewardedUnit);
}

// Neither removedAds nor the interstitial interval holds a rewarded ad back. When none is ready,
// succeededEvent is dropped and an event tells the reason.
void AdsManager::ShowRewardedAd(const std::string& position, std::function<void()> succeededEvent) {
    if (IsRewardedReady()) {
        RewardedAd_SucceededAction = std::move(succeededEvent);
        network_->ShowAd(network_->settings().rewardedUnit, position);
        // The ad is used up now; the next successful load announces true again.
        AdsEventManager::NotifyEventRewardedAdStateChanged(false);
        return;
    }
    if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable) {
        AdsEventManager::NotifyEventRewardedAdsNotReadyCauseInternetNotReachable();
        return;
    }
    // A player's request overrides the back-off. After a 5th failure the wait may be 32 seconds;
    // it is cancelled and the load starts now, and the old wait cannot add a second one.
    if (loadRewardedAdsDelayCoroutine) {
        StopCoroutine(loadRewardedAdsDelayCoroutine);
        loadRewardedAdsDelayCoroutine = {};
    }
    // A load already under way is left to finish rather than requested twice.
    if (network_ && rewardedAdsRequestState != RewardedAdsRequestState::Requested) LoadRewarded();
    AdsEventManager::NotifyEventRewardedAdsNotReadyCauseLoading();
}
