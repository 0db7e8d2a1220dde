/*
 * Simulates an ad network: each configured ad unit has a record that moves from loading to ready,
 * and results come back as events on its format's callbacks. Full-screen ads go from LoadAd
 * through StartLoad and FinishLoad, then from ShowAd to Present, with one flag allowing a single
 * ad on screen at a time. Banners use the same loading path but retry after a failed load and are
 * redrawn through the presenter. Initialize has to complete before a load can succeed, and delayed
 * steps carry the token that the destructor cancels.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RealtimeDelay.h"

namespace eng {

namespace {

constexpr float BANNER_RETRY_SECONDS = 10;  // banners keep trying, as auto-refreshing banners do
AdNetwork* current = nullptr;

}  // namespace

// simulation_ is declared before random_, so the seed is read after the settings have been moved
// in.
AdNetwork::AdNetwork(AdSettings settings, AdSimulation simulation)
    : settings_(std::move(settings)),
      simulation_(std::move(simulation)),
      clock_([] { return std::chrono::system_clock::now(); }),
      random_(simulation_.seed),
      previous_(current) {
    const std::pair<const std::string*, AdFormat> units[] = {{&settings_.bannerUnit, AdFormat::Banner},
                                                             {&settings_.interstitialUnit, AdFormat::Interstitial},
                                                             {&settings_.rewardedUnit, AdFormat::Rewarded},
                                                             {&settings_.appOpenUnit, AdFormat::AppOpen}};
    // A unit left empty gets no record, so later calls with its id find nothing. The map is filled
    // only here and never erased from, which keeps Unit references valid.
    for (const auto& [id, format] : units)
        if (!id->empty()) units_[*id].format = format;
    current = this;
}

AdNetwork::~AdNetwork() {
    // A presenter may still hold the clicked and closed callbacks; they test this token before
    // touching the network.
    lifetime_.Cancel();
    if (current == this) current = previous_;
}

AdNetwork* AdNetwork::Current() { return current; }

// A new presenter has seen no earlier banner changes, so the present banner state is sent to it at
// once.
void AdNetwork::SetPresenter(AdPresenter* presenter) {
    presenter_ = presenter;
    for (const auto& [id, unit] : units_)
        if (unit.format == AdFormat::Banner) BannerChanged(unit);
}

void AdNetwork::BannerChanged(const Unit& unit) {
    if (!presenter_) return;
    const BannerState& b = unit.banner;
    // Visible means both asked for and loaded, so a banner shown early stays off screen until its
    // load finishes.
    presenter_->ShowBanner({b.visible && b.loaded, b.position, AdaptiveBannerHeightDp(), b.background});
}

// Reseeding restarts the random sequence, so the same seed repeats the same draws. Loads already
// waiting keep their old latency but take their outcome from the new simulation.
void AdNetwork::SetSimulation(AdSimulation simulation) {
    simulation_ = std::move(simulation);
    random_.seed(simulation_.seed);
}

void AdNetwork::Initialize(std::function<void()> done) {
    std::string error;
    if (!settings_.Validate(error)) {
        Log::Error("Ad network not initialised: ", error);
        return;
    }
    // Once initialised, a repeated call waits no latency but still has its callback run.
    RunAfterRealtime(initialized_ ? 0 : simulation_.initLatencySeconds, lifetime_.Token(), [this, done] {
        initialized_ = true;
        if (done) done();
    });
}

AdNetwork::Unit* AdNetwork::Find(const std::string& adUnitId) {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

const AdNetwork::Unit* AdNetwork::Find(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

AdNetwork::Unit* AdNetwork::FindBanner(const std::string& adUnitId) {
    Unit* unit = Find(adUnitId);
    return unit && unit->format == AdFormat::Banner ? unit : nullptr;
}

bool AdNetwork::NetworkReachable() const {
    return !simulation_.noNetwork && Application::internetReachability() != NetworkReachability::NotReachable;
}

// Scripted outcomes are used up front to back, then the fallback applies. With {false, true} in
// loadFills, the first load fails, the second fills and the third depends on the random draw.
bool AdNetwork::NextOutcome(std::map<AdFormat, std::deque<bool>>& script, AdFormat format, bool otherwise) {
    auto it = script.find(format);
    if (it == script.end() || it->second.empty()) return otherwise;
    const bool outcome = it->second.front();
    it->second.pop_front();
    return outcome;
}

void AdNetwork::LoadAd(const std::string& adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format == AdFormat::Banner) {
        Log::Warning("Ad network: load asked for an ad unit that is not a full-screen unit of the settings");
        return;
    }
    // A repeated request is dropped without an event; the load under way, or the ad already held,
    // answers for it.
    if (unit->ready || unit->loading) return;
    StartLoad(adUnitId, *unit);
}

bool AdNetwork::IsAdReady(const std::string& adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->ready;
}

void AdNetwork::StartLoad(const std::string& adUnitId, Unit& unit) {
    if (!initialized_) {
        // The loading flag stays clear here, so the unit can be requested again after
        // initialisation.
        RunAfterRealtime(0, lifetime_.Token(), [this, adUnitId, format = unit.format] {
            callbacks(format).loadFailed.Invoke(adUnitId, {AdError::NOT_INITIALIZED, "the ad network is not initialised"});
        });
        return;
    }
    // Set before the wait so that LoadAd, CreateBanner and the banner retry cannot start a second
    // load of this unit.
    unit.loading = true;
    RunAfterRealtime(simulation_.loadLatencySeconds, lifetime_.Token(), [this, adUnitId] { FinishLoad(adUnitId); });
}

void AdNetwork::FinishLoad(const std::string& adUnitId) {
    // Looked up by id, which the callers have already matched to a unit. Reachability is judged
    // now, at the end of the latency, not when the load began.
    Unit& unit = *Find(adUnitId);
    unit.loading = false;
    AdError error;
    if (!NetworkReachable()) {
        error = {AdError::NO_NETWORK, "no network connection"};
    } else {
        // Drawn even when a script decides the outcome, so scripted entries do not shift the
        // random sequence. A fill of 0 never passes, as no draw is below 0.
        const bool fills = std::uniform_real_distribution<double>(0, 1)(random_) < simulation_.fill;
        if (!NextOutcome(simulation_.loadFills, unit.format, fills)) error = {AdError::NO_FILL, "no fill"};
    }
    AdCallbacks& events = callbacks(unit.format);
    if (error.code != 0) {
        events.loadFailed.Invoke(adUnitId, error);
        if (unit.format == AdFormat::Banner)
            RunAfterRealtime(BANNER_RETRY_SECONDS, lifetime_.Token(), [this, adUnitId] {
                // The banner may have been loaded or requested again during the wait, so its state
                // is checked afresh.
                Unit& banner = *Find(adUnitId);
                if (!banner.loading && !banner.banner.loaded) StartLoad(adUnitId, banner);
            });
        return;
    }
    unit.ready = true;
    unit.info = {adUnitId, unit.format, simulation_.networkName, "", simulation_.revenue, Now()};
    if (unit.format == AdFormat::Banner) {
        unit.banner.loaded = true;
        // Each successful load is a new impression to be paid once.
        unit.bannerImpressionPaid = false;
    }
    events.loaded.Invoke(adUnitId, unit.info);
    if (unit.format != AdFormat::Banner) return;
    BannerChanged(unit);
    // Visibility is read after the loaded event because a handler may show or hide the banner. If
    // it called ShowBanner, the paid flag stops a second payment.
    if (unit.banner.visible) PayBannerImpression(adUnitId, unit);
}

void AdNetwork::ShowAd(const std::string& adUnitId, const std::string& placement) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format == AdFormat::Banner) {
        Log::Warning("Ad network: show asked for an ad unit that is not a full-screen unit of the settings");
        return;
    }
    // Before a first successful load the stored info holds only defaults, so id and format are
    // filled in here. The format picks which callbacks receive a failure.
    AdInfo info = unit->info;
    info.adUnitIdentifier = adUnitId;
    info.format = unit->format;
    info.placement = placement;
    // The checks run in order, so a scripted display failure is used up only when an ad is ready
    // and none is showing.
    AdError error;
    if (showing_)
        error = {AdError::ALREADY_SHOWING, "another ad is on screen"};
    else if (!unit->ready)
        error = {AdError::NOT_READY, "no ad is loaded"};
    else if (NextOutcome(simulation_.displayFailures, unit->format, false))
        error = {AdError::DISPLAY_FAILED, "the ad failed to display"};
    // A successful show and a failed display both consume the ad. When another ad is on screen,
    // this one stays ready for a later show.
    if (error.code != AdError::NOT_READY && error.code != AdError::ALREADY_SHOWING) unit->ready = false;
    if (error.code != 0) {
        RunAfterRealtime(0, lifetime_.Token(), [this, adUnitId, error, info] {
            callbacks(info.format).displayFailed.Invoke(adUnitId, error, info);
        });
        return;
    }
    // Claimed before Present runs, so a second show in between reports that an ad is already
    // showing.
    showing_ = true;
    RunAfterRealtime(0, lifetime_.Token(), [this, adUnitId, info] { Present(adUnitId, info); });
}

void AdNetwork::Present(const std::string& adUnitId, AdInfo info) {
    AdCallbacks& events = callbacks(info.format);
    events.displayed.Invoke(adUnitId, info);
    events.revenuePaid.Invoke(adUnitId, info);
    // Remembered for the closing callback, so it resumes the application only if this ad paused
    // it, even if the simulation settings change meanwhile.
    const bool pauses = simulation_.pausesApplication && Engine::HasCurrent();
    if (pauses) Engine::Current().SetApplicationPaused(true);

    const CancellationToken alive = lifetime_.Token();
    AdPresentation presentation;
    presentation.format = info.format;
    presentation.countdownSeconds = simulation_.CountdownSeconds(info.format);
    presentation.skippable = info.format == AdFormat::Rewarded;
    presentation.clicked = [this, alive, adUnitId, info] {
        if (!alive.IsCancellationRequested()) callbacks(info.format).clicked.Invoke(adUnitId, info);
    };
    // Shared by all copies of the callback, so closing twice cannot grant a second reward.
    auto closedOnce = std::make_shared<bool>(false);
    presentation.closed = [this, alive, adUnitId, info, closedOnce, pauses](bool watchedToEnd) {
        if (alive.IsCancellationRequested() || *closedOnce) return;
        *closedOnce = true;
        // Cleared before the closing events so that their handlers can show another ad.
        showing_ = false;
        if (pauses && Engine::HasCurrent()) Engine::Current().SetApplicationPaused(false);
        AdCallbacks& closing = callbacks(info.format);
        // Only a rewarded ad watched to its end pays out; skipping it goes straight to hidden.
        if (info.format == AdFormat::Rewarded && watchedToEnd) closing.rewardReceived.Invoke(adUnitId, AdReward{}, info);
        closing.hidden.Invoke(adUnitId, info);
    };
    if (presenter_) {
        presenter_->Present(std::move(presentation));
        return;
    }
    // Without a presenter the countdown simply runs out and the ad counts as fully watched.
    RunAfterRealtime(presentation.countdownSeconds, alive,
                     [closed = std::move(presentation.closed)] { closed(true); });
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format != AdFormat::Banner) {
        Log::Warning("Ad network: banner asked for an ad unit that is not the banner unit of the settings");
        return;
    }
    unit->banner.position = position;
    if (!unit->loading && !unit->banner.loaded) StartLoad(adUnitId, *unit);
}

void AdNetwork::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    if (Unit* unit = FindBanner(adUnitId)) unit->banner.extraParameters[key] = value;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    Unit* unit = FindBanner(adUnitId);
    if (!unit) return;
    // Kept even while nothing is loaded; FinishLoad then puts the banner up and pays its
    // impression.
    unit->banner.visible = true;
    BannerChanged(*unit);
    if (unit->banner.loaded) PayBannerImpression(adUnitId, *unit);
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    if (Unit* unit = FindBanner(adUnitId)) {
        // The loaded ad is kept, so showing it again needs no new load and pays no second
        // impression.
        unit->banner.visible = false;
        BannerChanged(*unit);
    }
}

void AdNetwork::SetBannerPosition(const std::string& adUnitId, BannerPosition position) {
    if (Unit* unit = FindBanner(adUnitId)) {
        unit->banner.position = position;
        BannerChanged(*unit);
    }
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (Unit* unit = FindBanner(adUnitId)) {
        unit->banner.background = color;
        BannerChanged(*unit);
    }
}

const BannerState* AdNetwork::GetBanner(const std::string& adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->format == AdFormat::Banner ? &unit->banner : nullptr;
}

void AdNetwork::PayBannerImpression(const std::string& adUnitId, Unit& unit) {
    if (unit.bannerImpressionPaid) return;
    // Set before the delayed event, so hiding and showing again in the meantime cannot queue
    // another payment.
    unit.bannerImpressionPaid = true;
    RunAfterRealtime(0, lifetime_.Token(), [this, adUnitId, info = unit.info] {
        banner().revenuePaid.Invoke(adUnitId, info);
    });
}

float AdNetwork::AdaptiveBannerHeightDp(float widthDp) {
    const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 160;
    // Pixels become dp at 160 per inch: 1080 pixels at 480 dpi are 360 dp, giving 56.25, rounded
    // to 56. Widths up to 320 dp give 50, and from 576 dp the height stays at 90.
    if (widthDp < 0) widthDp = static_cast<float>(Screen::width()) * 160 / dpi;
    // Anchored adaptive banners scale with the width within the 50..90 dp the formats allow.
    return std::round(std::clamp(widthDp * 50 / 320, 50.0f, 90.0f));
}

}  // namespace eng
