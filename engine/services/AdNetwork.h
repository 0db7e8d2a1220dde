#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/AdSettings.h"
#include "engine/services/AdSimulation.h"

namespace eng {

// Callbacks of one format, all on the main thread. A shown full-screen ad reports, in this
// order: displayed, revenue paid, (reward received,) hidden; a show that cannot happen reports
// display failed instead.
struct AdCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> revenuePaid;
    Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
};

struct BannerState {
    bool visible = false;
    bool loaded = false;
    BannerPosition position = BannerPosition::TopCenter;
    Color background = Color::clear;
    std::map<std::string, std::string> extraParameters;
};

// The ad-mediation network, simulated: the ad units of the settings file load with the fill,
// latency and scripted outcomes of the simulation, fail without a network, and full-screen ads
// go through the presenter. Keys and unit ids never reach the log.
class AdNetwork {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit AdNetwork(AdSettings settings, AdSimulation simulation = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The most recently created network still alive, or null.
    static AdNetwork* Current();

    const AdSettings& settings() const { return settings_; }
    AdSimulation& simulation() { return simulation_; }
    void SetSimulation(AdSimulation simulation);
    // Null puts back the headless presenter, which watches every ad to its end.
    void SetPresenter(AdPresenter* presenter);
    // The clock that dates loaded ads (UTC).
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    std::chrono::system_clock::time_point Now() const { return clock_(); }

    // Calls `done` once initialised; with invalid settings logs why and never initialises.
    void Initialize(std::function<void()> done);
    bool isInitialized() const { return initialized_; }

    // Full-screen formats (interstitial, rewarded, app-open), by ad unit.
    void LoadAd(const std::string& adUnitId);
    bool IsAdReady(const std::string& adUnitId) const;
    void ShowAd(const std::string& adUnitId, const std::string& placement = "");
    bool isShowingAd() const { return showing_; }

    // Banners load when created and show once loaded and visible.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void SetBannerPosition(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    const BannerState* GetBanner(const std::string& adUnitId) const;
    // Anchored adaptive height in density-independent units for a width in dp (the full screen
    // width when negative).
    static float AdaptiveBannerHeightDp(float widthDp = -1);

    AdCallbacks& callbacks(AdFormat format) { return callbacks_[static_cast<int>(format)]; }
    AdCallbacks& banner() { return callbacks(AdFormat::Banner); }
    AdCallbacks& interstitial() { return callbacks(AdFormat::Interstitial); }
    AdCallbacks& rewarded() { return callbacks(AdFormat::Rewarded); }
    AdCallbacks& appOpen() { return callbacks(AdFormat::AppOpen); }

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool loading = false;
        bool ready = false;
        AdInfo info;
        BannerState banner;
        bool bannerImpressionPaid = false;
    };

    Unit* Find(const std::string& adUnitId);
    const Unit* Find(const std::string& adUnitId) const;
    Unit* FindBanner(const std::string& adUnitId);
    bool NetworkReachable() const;
    bool NextOutcome(std::map<AdFormat, std::deque<bool>>& script, AdFormat format, bool otherwise);
    void StartLoad(const std::string& adUnitId, Unit& unit);
    void FinishLoad(const std::string& adUnitId);
    void Present(const std::string& adUnitId, AdInfo info);
    void PayBannerImpression(const std::string& adUnitId, Unit& unit);
    void BannerChanged(const Unit& unit);

    AdSettings settings_;
    AdSimulation simulation_;
    AdPresenter* presenter_ = nullptr;
    Clock clock_;
    std::mt19937 random_;
    std::map<std::string, Unit> units_;
    AdCallbacks callbacks_[4];
    bool initialized_ = false;
    bool showing_ = false;
    AdNetwork* previous_ = nullptr;
    CancellationTokenSource lifetime_;
};

}  // namespace eng
