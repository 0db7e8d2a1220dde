/*
 * Gives game code a shared component for logging events and user data, built around one analytics
 * service that it owns. Callers go through the static instance and pass plain game values to the
 * LogEvent calls; the private Send takes an event name with a list of parameters. The ready flag,
 * the ready event and the reference to the remote configuration are public, so other code can read
 * them and subscribe.
 */
#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/Analytics.h"

class RemoteConfigManager;

// The game's one door to analytics. Not ready until the service reports its dependencies
// available; until then every event is dropped. Once ready it starts the remote configuration.
class AnalyticsManager : public eng::Component {
public:
    static inline eng::Ref<AnalyticsManager> instance;

    // An empty `logFile` keeps events in memory only.
    explicit AnalyticsManager(std::filesystem::path logFile = {}) : service_(std::move(logFile)) {}

    eng::Ref<RemoteConfigManager> remoteConfig;
    bool analyticsIsReady = false;
    eng::Event<> OnAnalyticsReady;

    void Awake() override;

    bool IsReady() const { return analyticsIsReady; }
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& key, const std::string& value);

    bool LogEvent(const std::string& name);
    void LogEventStageComplete(const std::string& name);
    void LogEventLevelComplete(int level, float duration, bool start, bool isLose);
    void LogEventInterstitialAd(const std::string& position);
    void LogEventRewardedAd(const std::string& position);
    void LogEventUnlock(const std::string& type, const std::string& id, const std::string& currency);
    void LogEventPurchase(const std::string& productId, const std::string& price);
    void LogEventError(const std::string& name, const std::string& message);
    void LogEventAdsRevenue(const std::string& position, const std::string& ad_unit, const std::string& ad_network,
                            const std::string& ad_format, double revenue, const std::string& currency);
    void LogEventAdsImpression(const std::string& position, const std::string& ad_format, double revenue,
                               const std::string& currency);

    // Returned by reference: the service lives exactly as long as this component.
    eng::Analytics& service() { return service_; }

private:
    // The list defaults to empty, so an event that is only a name needs no second argument.
    void Send(const std::string& name, std::vector<eng::AnalyticsParameter> parameters = {});

    eng::Analytics service_;
};
