#include "game/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsPosition.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RemoteConfigManager.h"

void AdsManager::Awake() {
    if (!Claim()) return;
    if (isTurnOffAd) {
        eng::Log::Error("Turn Off Ad");
        return;
    }
    if (started) {
        eng::Log::Error("Ads SDK was already started in this process");
        return;
    }
    network_ = eng::AdNetwork::Current();
    if (!network_) {
        ownNetwork_ = std::make_unique<eng::AdNetwork>(adSettings, adSimulation);
        ownNetwork_->SetPresenter(presenter);
        network_ = ownNetwork_.get();
    }
    eng::Log::Info("Ads SDK starting at ", eng::Time::realtimeSinceStartup(), " s");
    started = true;
    network_->Initialize([this] { OnSdkInitialized(); });
    StartCoroutine(StartDelay());
}

void AdsManager::OnDestroy() {
    if (!network_ || ownNetwork_) return;  // our own network goes with us
    network_->appOpen().loaded.Remove(this);
    network_->appOpen().loadFailed.Remove(this);
    network_->appOpen().displayed.Remove(this);
    network_->appOpen().displayFailed.Remove(this);
    network_->appOpen().hidden.Remove(this);
    network_->appOpen().revenuePaid.Remove(this);
}

eng::Routine AdsManager::StartDelay() {
    doneAdsInterval = false;
    co_await eng::WaitForSecondsRealtime{START_DELAY_SECONDS};
    doneAdsInterval = true;
}

void AdsManager::OnSdkInitialized() {
    eng::Log::Info("Ads SDK initialized at ", eng::Time::realtimeSinceStartup(), " s");
    isInitialized = true;
    SetUpAppOpen();
}

void AdsManager::SetUpAppOpen() {
    eng::AdCallbacks& appOpen = network_->appOpen();
    appOpen.revenuePaid.Add(this, [this](const std::string&, const eng::AdInfo& info) {
        ImpressionSuccessEvent(info, "app_open", AdsPosition::positionAppOpen);
    });
    appOpen.displayed.Add(this, [this](const std::string&, const eng::AdInfo&) { isShowingAppOpenAds = true; });
    appOpen.displayFailed.Add(this, [this](const std::string& unit, const eng::AdError&, const eng::AdInfo&) {
        network_->LoadAd(unit);
        AdsEventManager::NotifyEventAppOpenAdClosed();
    });
    appOpen.hidden.Add(this, [this](const std::string& unit, const eng::AdInfo&) {
        BlockAppOpenAds();
        UnlockAppOpenAds();
        isShowingAppOpenAds = false;
        network_->LoadAd(unit);
        AdsEventManager::NotifyEventAppOpenAdClosed();
    });
    appOpen.loaded.Add(this, [this](const std::string&, const eng::AdInfo&) {
        appOpenAdLoadTime = network_->Now();
        eng::Log::Warning("App open ad loaded");
        // The retry counter is deliberately not reset: app-open back-off keeps growing.
    });
    appOpen.loadFailed.Add(this, [this](const std::string& unit, const eng::AdError&) {
        appOpenRetryAttemp += 1;
        StartCoroutine(ReloadAfter(BackOffSeconds(appOpenRetryAttemp, RemoteConfigManager::interstitialAd_MinReloadFailedDelay,
                                                  RemoteConfigManager::interstitialAd_MaxReloadFailedDelay),
                                   unit));
    });
    network_->LoadAd(network_->settings().appOpenUnit);
}

float AdsManager::BackOffSeconds(int attempt, float minimum, float maximum) {
    const float exponential = std::pow(2.0f, static_cast<float>(std::min(attempt, 30)));
    return std::clamp(exponential, minimum, std::max(minimum, maximum));
}

eng::Routine AdsManager::ReloadAfter(float seconds, std::string adUnit) {
    co_await eng::WaitForSecondsRealtime{seconds};
    network_->LoadAd(adUnit);
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return network_ && network_->IsAdReady(network_->settings().appOpenUnit);
}

bool AdsManager::ShowAppOpenAd() {
    if (removedAds || blockAppOpenAd != 0 || isShowingAppOpenAds || !IsAppOpenAdAvailable()) return false;
    if (network_->Now() - appOpenAdLoadTime >= APP_OPEN_MAX_AGE) return false;
    network_->ShowAd(network_->settings().appOpenUnit, AdsPosition::positionAppOpen);
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    return true;
}

void AdsManager::UnlockAppOpenAds() { StartCoroutine(UnblockAppOpenAds()); }

eng::Routine AdsManager::UnblockAppOpenAds() {
    co_await eng::WaitForSeconds{APP_OPEN_UNBLOCK_SECONDS};
    blockAppOpenAd -= 1;
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused)
        AdsPosition::positionAppOpen = "app_paused";
    else
        ShowAppOpenAd();
}

void AdsManager::ImpressionSuccessEvent(const eng::AdInfo& adInfo, const std::string& format,
                                        const std::string& position) {
    AnalyticsManager* analytics = AnalyticsManager::instance.get();
    if (!analytics) return;
    analytics->LogEventAdsRevenue(position, adInfo.adUnitIdentifier, adInfo.networkName, format, adInfo.revenue, "usd");
    analytics->LogEventAdsImpression(position, format, adInfo.revenue, "usd");
}
