/*
 * Sends the game's named events to the analytics service once its dependency check has succeeded.
 * Awake starts that check; on success it sets analyticsIsReady, initializes the remote config and
 * tells the subscribers. Until then the setters and loggers drop what they are given, with nothing
 * queued for later. Most loggers only shape a name and parameters and go through Send, which holds
 * the readiness test.
 */
#include "game/ads/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/core/GameUtility.h"

void AnalyticsManager::Awake() {
    instance = this;
    service_.CheckAndFixDependencies([this](eng::DependencyStatus status) {
        if (status != eng::DependencyStatus::Available) {
            eng::Log::Error("Could not resolve all analytics dependencies: ", eng::ToString(status));
            return;
        }
        // Set before the config and the subscribers are called, so that events they log from there
        // already get through.
        analyticsIsReady = true;
        if (RemoteConfigManager* config = remoteConfig.get()) config->Initialize();
        OnAnalyticsReady.Invoke();
    });
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    if (analyticsIsReady) service_.SetUserId(userId);
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (analyticsIsReady) service_.SetUserProperty(key, value);
}

void AnalyticsManager::Send(const std::string& name, std::vector<eng::AnalyticsParameter> parameters) {
    if (analyticsIsReady) service_.LogEvent(name, std::move(parameters));
}

// Unlike Send, tells the caller whether the event was passed on, so it can try again later.
bool AnalyticsManager::LogEvent(const std::string& name) {
    if (!analyticsIsReady) return false;
    service_.LogEvent(name);
    return true;
}

void AnalyticsManager::LogEventStageComplete(const std::string& name) { Send("stage_complete", {{"name", name}}); }

// The outcome is part of the event name, not a parameter. `start` takes precedence: with it set,
// `isLose` has no effect.
void AnalyticsManager::LogEventLevelComplete(int level, float /*duration*/, bool start, bool isLose) {
    Send((start ? "start_" : isLose ? "lose_" : "win_") + GameUtility::ToLevel(level));
}

void AnalyticsManager::LogEventInterstitialAd(const std::string& position) {
    Send("ad_impression_interstitial", {{"position", position}});
}

void AnalyticsManager::LogEventRewardedAd(const std::string& position) {
    Send("ad_impression_rewarded", {{"position", position}});
}

void AnalyticsManager::LogEventUnlock(const std::string& type, const std::string& id, const std::string& currency) {
    Send("unlock", {{"type", type}, {"id", id}, {"currency", currency}});
}

void AnalyticsManager::LogEventPurchase(const std::string& productId, const std::string& price) {
    Send("iap", {{"product_id", productId}, {"price", price}});
}

void AnalyticsManager::LogEventError(const std::string& name, const std::string& message) {
    Send(name, {{"message", message}});
}

// `ad_network` comes before `ad_format` here. The two share a type, so swapping them at a call
// compiles and mislabels the report.
void AnalyticsManager::LogEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                                          const std::string& ad_network, const std::string& ad_format, double revenue,
                                          const std::string& currency) {
    Send("ad_paid", {{"position", position},
                     {"ad_unit", ad_unit},
                     {"ad_format", ad_format},
                     {"ad_network", ad_network},
                     {"currency", currency},
                     {"value", revenue}});
}

void AnalyticsManager::LogEventAdsImpression(const std::string& position, const std::string& ad_format, double revenue,
                                             const std::string& currency) {
    // Tests readiness itself instead of using Send, so the log line below is written only for an
    // event that was passed on.
    if (!analyticsIsReady) return;
    service_.LogEvent("ad_impr",
                      {{"position", position}, {"ad_format", ad_format}, {"currency", currency}, {"value", revenue}});
    eng::Log::Warning(position, "|", ad_format, "|", revenue);
}
