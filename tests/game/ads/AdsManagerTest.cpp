/*
 * Runs the ad manager against a simulated ad network and checks when ads may show, what holds them
 * off, how failed loads are retried and when rewards are granted. A test usually starts with
 * StartAndLoad, asks for ads through AdsUtility or the manager, and lets frames pass with Run or
 * RunUntil. The time RunUntil returns is engine time, compared with the manager's constants or the
 * remote values. RunUntil stops silently at its limit, so the expectation after it is what reveals
 * a wait that never ended. Handlers on the static events outlive a test body, so each is removed
 * under the same `this` it was added with.
 */
#include <chrono>
#include <vector>

#include "AdsFixture.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsUtility.h"

using namespace eng;

namespace {

// Adds a record of the app-open events to the ad fixture, and a common way to bring the manager
// up.
struct AdsManagerTest : AdsFixture {
    // Events in the order they fired, so a test can compare the whole sequence and also catch an
    // extra one.
    std::vector<std::string> events;

    void SetUp() override {
        AdsFixture::SetUp();
        AdsEventManager::OnAppOpenAdReadyToShow.Add(this, [this] { events.push_back("ready"); });
        AdsEventManager::OnAppOpenAdClosed.Add(this, [this] { events.push_back("closed"); });
    }
    void TearDown() override {
        // The handlers capture this fixture and gtest makes a new one for each test, so they must
        // go before it is destroyed.
        AdsEventManager::OnAppOpenAdReadyToShow.Remove(this);
        AdsEventManager::OnAppOpenAdClosed.Remove(this);
        AdsFixture::TearDown();
    }

    // Only initialization is checked here. If no app-open ad loads within `limit`, the caller
    // finds out at its own first expectation. Raise the limit when the simulation makes early
    // loads fail.
    AdsManager& StartAndLoad(float limit = 5) {
        AdsManager& ads = AdsManager::Instance();
        RunUntil([&] { return ads.IsAppOpenAdAvailable(); }, limit);
        EXPECT_TRUE(ads.Initialized());
        return ads;
    }
};

}  // namespace

TEST_F(AdsManagerTest, ShownAppOpenAdBlocksTheNextForFiveSecondsAfterItCloses) {
    AdsManager& ads = StartAndLoad();
    EXPECT_TRUE(AdsUtility::ShowAppOpenAds());
    // "ready" fires during the request itself; the ad counts as showing only after the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    EXPECT_FALSE(AdsUtility::ShowAppOpenAds());  // one is going up already
    engine->Frame(STEP);
    EXPECT_TRUE(ads.IsShowingAppOpenAds());

    RunUntil([&] { return !ads.IsShowingAppOpenAds(); }, 10);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(ads.blockAppOpenAd, 1);
    const float reload = RunUntil([&] { return ads.IsAppOpenAdAvailable(); }, 5);
    EXPECT_LT(reload, 1.0f);
    EXPECT_FALSE(ads.ShowAppOpenAd());  // loaded again, but still blocked
    const float unblock = RunUntil([&] { return ads.blockAppOpenAd == 0; }, 10);
    // The two waits follow each other from the moment the ad closed, so their sum is the block's
    // length: a reload of 0.5 s leaves 4.5 s of a five-second block. Each wait ends on a whole
    // frame, hence two steps of tolerance.
    EXPECT_NEAR(reload + unblock, AdsManager::APP_OPEN_UNBLOCK_SECONDS, 2 * STEP);
    EXPECT_TRUE(ads.ShowAppOpenAd());
}

TEST_F(AdsManagerTest, PaidImpressionIsReportedWithItsPlacement) {
    GameObject& object = GameObject::Create("Analytics");
    AnalyticsManager& analytics = object.AddComponent<AnalyticsManager>();
    AdsManager& ads = StartAndLoad();
    // Analytics has to be ready before the ad shows, as the events are expected one frame later.
    RunUntil([&] { return analytics.IsReady(); });
    AdsPosition::positionAppOpen = "resume";
    ads.ShowAppOpenAd();
    engine->Frame(STEP);
    const auto& sent = analytics.service().events();
    // An assertion, because the lines below index both events. Parameters are read by position, so
    // their order is part of what is checked.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "ad_paid");
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[0].value), "resume");
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[2].value), "app_open");
    EXPECT_EQ(sent[1].name, "ad_impr");
}

TEST_F(AdsManagerTest, FailedLoadsBackOffExponentiallyAndTheCounterNeverResets) {
    AdSimulation simulation;
    // Results are used up in order: three failures, one fill, then a failure for the reload after
    // the ad was shown. Set before the manager starts, so that its first load already follows
    // them.
    simulation.loadFills[AdFormat::AppOpen] = {false, false, false, true, false};
    network->SetSimulation(simulation);
    std::vector<float> failures;
    network->appOpen().loadFailed.Add(this, [&](const std::string&, const AdError&) {
        failures.push_back(Time::unscaledTime());
    });
    // The waits before the fill are 2, 4 and 8 s, 14 s in all plus latency, far over the default
    // limit.
    AdsManager& ads = StartAndLoad(20);
    ASSERT_EQ(failures.size(), 3u);
    const float latency = simulation.loadLatencySeconds;
    // A failure is reported only once the load has run, so the gap is the back-off plus one
    // latency: 2 s after the first failure, 4 s after the second.
    EXPECT_NEAR(failures[1] - failures[0], 2 + latency, 2 * STEP);
    EXPECT_NEAR(failures[2] - failures[1], 4 + latency, 2 * STEP);
    EXPECT_EQ(ads.appOpenRetryAttemp, 3);

    ads.ShowAppOpenAd();
    // The fill in between did not clear the counter: the reload's failure takes it from 3 to 4,
    // and 2 to the power 4 gives the 16 s.
    RunUntil([&] { return failures.size() == 4; }, 20);
    EXPECT_EQ(ads.appOpenRetryAttemp, 4);  // waits 16 s next
    // The handler writes to a local vector, while the network lives on until TearDown.
    network->appOpen().loadFailed.Remove(this);
}

TEST_F(AdsManagerTest, AppOpenAdIsRefusedWhenOldRemovedOrTurnedOff) {
    AdsManager& ads = StartAndLoad();
    const auto loadedAt = network->Now();
    // An ad is refused from an age of exactly two hours; the 119 minutes below are still accepted.
    network->SetClock([loadedAt] { return loadedAt + std::chrono::hours(2); });
    EXPECT_FALSE(ads.ShowAppOpenAd());
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());  // not reloaded by the attempt
    // The clock goes back so that age is no longer a reason, and only the removed-ads flag can
    // refuse the ad.
    network->SetClock([loadedAt] { return loadedAt + std::chrono::minutes(119); });
    ads.SetRemovedAds(true);
    EXPECT_FALSE(ads.ShowAppOpenAd());
    ads.SetRemovedAds(false);
    EXPECT_TRUE(ads.ShowAppOpenAd());
    // Neither refusal announced an ad: the one "ready" comes from the last call.
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
}

TEST_F(AdsManagerTest, TurnedOffManagerNeverStartsTheSdk) {
    GameObject& object = GameObject::Create("AdsManager");
    // The component is added while the object is inactive, so the flag is set before activation
    // starts the manager.
    object.SetActive(false);
    object.AddComponent<AdsManager>().isTurnOffAd = true;
    // Capturing starts before activation, or the message could be missed.
    LogCapture log;
    object.SetActive(true);
    Run(2);
    EXPECT_TRUE(log.Contains("Turn Off Ad"));
    EXPECT_FALSE(AdsUtility::Initialized());
    EXPECT_FALSE(network->isInitialized());
}

TEST_F(AdsManagerTest, ReturningToTheAppShowsAnAppOpenAdUnlessBlocked) {
    AdsManager& ads = StartAndLoad();
    engine->SetApplicationPaused(true);
    EXPECT_EQ(AdsPosition::positionAppOpen, "app_paused");
    ads.BlockAppOpenAds();  // an interstitial is closing
    engine->SetApplicationPaused(false);
    EXPECT_TRUE(events.empty());
    ads.UnlockAppOpenAds();
    // Unlocking takes effect only after the delay. The extra 0.1 s is five frames of margin.
    Run(AdsManager::APP_OPEN_UNBLOCK_SECONDS + 0.1f);
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
}

TEST_F(AdsManagerTest, InterstitialsWaitOutTheStartDelayAndTheIntervalAndBlockAppOpenAds) {
    AdsManager& ads = StartAndLoad();
    int closes = 0;
    auto closed = [&] { ++closes; };
    RunUntil([&] { return ads.IsInterstitialLoaded(); }, 5);
    AdsUtility::ShowInterstitialAds("End", closed);  // within the first 10 s
    // A refused interstitial runs its close action at once, so a caller can always carry on from
    // there.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(network->isShowingAd());

    RunUntil([&] { return ads.doneAdsInterval; }, 15);
    EXPECT_NEAR(Time::unscaledTime(), AdsManager::START_DELAY_SECONDS, 2 * STEP);
    AdsUtility::ShowInterstitialAds("End", closed);
    EXPECT_EQ(closes, 1);  // runs when the ad closes
    RunUntil([&] { return closes == 2; }, 10);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(ads.blockAppOpenAd, 1);
    EXPECT_FALSE(ads.ShowAppOpenAd());  // just after an interstitial

    RunUntil([&] { return ads.IsInterstitialLoaded(); }, 5);
    AdsUtility::ShowInterstitialAds("End", closed);  // inside the 60 s interval
    EXPECT_EQ(closes, 3);
    const float wait = RunUntil([&] { return ads.doneAdsInterval; }, 70);
    // The wait is timed from after the reload, not from the close, so it falls short of the
    // interval and needs the wider tolerance.
    EXPECT_NEAR(wait, RemoteConfigManager::interstitialAd_Interval, 1);  // less the reload's half second
    EXPECT_EQ(ads.blockAppOpenAd, 0);
    EXPECT_TRUE(ads.ShowAppOpenAd());
}

// A rewarded ad closed soon after an interstitial starts a shorter wait that ends first; the
// interstitial's interval still holds the next interstitial off.
TEST_F(AdsManagerTest, AShorterWaitEndingFirstDoesNotCutTheInterstitialIntervalShort) {
    AdsManager& ads = StartAndLoad();
    // Everything is loaded and the start delay is over, so only the two intervals are left to
    // influence the result.
    RunUntil([&] { return ads.doneAdsInterval && ads.IsInterstitialLoaded() && ads.IsRewardedReady(); }, 15);
    int closes = 0;
    AdsUtility::ShowInterstitialAds("End", [&] { ++closes; });
    RunUntil([&] { return closes == 1; }, 10);
    const float interstitialClosed = Time::unscaledTime();

    AdsUtility::ShowRewardedAds("Reload", {});
    RunUntil([&] { return network->isShowingAd(); }, 1);
    RunUntil([&] { return !network->isShowingAd(); }, 30);
    const float rewardedWaitEnds = Time::unscaledTime() + RemoteConfigManager::interstitialAdRewarded_Interval;
    // Guards the premise: unless the rewarded wait ends at least a second earlier, the check half
    // a second after it would prove nothing.
    ASSERT_LT(rewardedWaitEnds + 1, interstitialClosed + RemoteConfigManager::interstitialAd_Interval);
    Run(rewardedWaitEnds + 0.5f - Time::unscaledTime());
    RunUntil([&] { return ads.IsInterstitialLoaded(); }, 5);
    AdsUtility::ShowInterstitialAds("End", [&] { ++closes; });
    // The close action ran inside the call, which happens when the ad is refused; the next line
    // confirms that none went up.
    EXPECT_EQ(closes, 2) << "skipped at once";
    EXPECT_FALSE(network->isShowingAd());

    RunUntil([&] { return ads.doneAdsInterval; }, 60);
    // Timed from the interstitial's close, so the rewarded ad neither shortened nor restarted the
    // interval.
    EXPECT_NEAR(Time::unscaledTime() - interstitialClosed, RemoteConfigManager::interstitialAd_Interval, 2 * STEP);
}

TEST_F(AdsManagerTest, RewardIsGrantedAQuarterSecondAfterTheWatchedAdAndOnlyThen) {
    AdsManager& ads = AdsManager::Instance();
    RunUntil([&] { return ads.Initialized(); }, 5);
    int rewards = 0;
    std::vector<std::string> notReady;
    AdsEventManager::OnRewardedAdsNotReadyCauseNoInternet.Add(this, [&] { notReady.push_back("no internet"); });
    AdsEventManager::OnRewardedAdsNotReadyCauseLoading.Add(this, [&] { notReady.push_back("loading"); });

    // This request only raises the "loading" event. Its action must not run later, which the count
    // of 1 below confirms.
    AdsUtility::ShowRewardedAds("Reload", [&] { ++rewards; });  // asked before any was loaded
    EXPECT_EQ(notReady, (std::vector<std::string>{"loading"}));
    RunUntil([&] { return ads.IsRewardedReady(); }, 5);
    EXPECT_EQ(ads.rewardedAdsRequestState, RewardedAdsRequestState::Succeeded);

    AdsUtility::ShowRewardedAds("Reload", [&] { ++rewards; });
    // The state is still Succeeded from the load, so the wait cannot end merely because no ad is
    // up yet.
    RunUntil([&] { return !network->isShowingAd() && ads.rewardedAdsRequestState != RewardedAdsRequestState::Succeeded; },
             30);
    EXPECT_EQ(rewards, 0);
    Run(AdsManager::REWARD_DELAY_SECONDS + 2 * STEP);
    EXPECT_EQ(rewards, 1);  // the first request was dropped, not queued
    EXPECT_EQ(AdsPosition::positionRewarded, "Reload");

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // Waits for the offline load to fail, so the next request is refused for lack of internet and
    // not for loading.
    RunUntil([&] { return ads.rewardedAdsRequestState == RewardedAdsRequestState::Failed; }, 5);
    AdsUtility::ShowRewardedAds("Item", [&] { ++rewards; });
    EXPECT_EQ(notReady.back(), "no internet");

    // With ads switched off the reward is granted at once, without an ad and even offline. That
    // makes 2, as the offline request added nothing. The flag is static and SetUp does not reset
    // it, so it is restored here.
    AdsUtility::isShowAds = false;
    AdsUtility::ShowRewardedAds("Item", [&] { ++rewards; });
    AdsUtility::isShowAds = true;
    EXPECT_EQ(rewards, 2);
    AdsEventManager::OnRewardedAdsNotReadyCauseNoInternet.Remove(this);
    AdsEventManager::OnRewardedAdsNotReadyCauseLoading.Remove(this);
}

TEST_F(AdsManagerTest, RewardedBackOffIsCappedByTheRemoteMaximum) {
    // Needs no restoring, since SetUp resets the remote values.
    RemoteConfigManager::rewardedAd_MaxReloadFailedDelay = 4;
    AdSimulation simulation;
    simulation.loadFills[AdFormat::Rewarded] = {false, false, false, false};
    network->SetSimulation(simulation);
    std::vector<float> failures;
    network->rewarded().loadFailed.Add(this, [&](const std::string&, const AdError&) {
        failures.push_back(Time::unscaledTime());
    });
    AdsManager& ads = AdsManager::Instance();
    RunUntil([&] { return failures.size() == 4; }, 30);
    ASSERT_EQ(failures.size(), 4u);
    const float latency = simulation.loadLatencySeconds;
    EXPECT_NEAR(failures[1] - failures[0], 2 + latency, 2 * STEP);
    EXPECT_NEAR(failures[2] - failures[1], 4 + latency, 2 * STEP);
    // The third back-off would be 8 s and is cut to 4. The cap limits the delay only; the counter
    // still reaches 4.
    EXPECT_NEAR(failures[3] - failures[2], 4 + latency, 2 * STEP);
    EXPECT_EQ(ads.rewardedRetryAttempt, 4);
    network->rewarded().loadFailed.Remove(this);
}

TEST_F(AdsManagerTest, BannerHidesUnderAnAppOpenAdAndComesBack) {
    float resized = 0;
    AdsEventManager::OnBannerResized.Add(this, [&](float height) { resized = height; });
    AdsManager& ads = StartAndLoad();
    AdsUtility::SetBannerVisibility(true);
    Run(1);
    const BannerState* banner = network->GetBanner(network->settings().bannerUnit);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "true");
    // Starts false, so the true expected below can only come from the call.
    bool ready = false;
    EXPECT_GT(AdsUtility::GetBannerHeightInPixels(ready), 0);
    EXPECT_TRUE(ready);
    EXPECT_EQ(resized, AdsUtility::GetBannerHeightInPixels(ready));

    ads.ShowAppOpenAd();
    engine->Frame(STEP);
    // The same pointer is read again after each change, so it follows the network's live state.
    EXPECT_FALSE(banner->visible);
    RunUntil([&] { return !ads.IsShowingAppOpenAds(); }, 10);
    EXPECT_TRUE(banner->visible);
    AdsUtility::SetRemovedAds(true);
    // Once ads are removed, even an explicit request leaves the banner hidden.
    AdsUtility::SetBannerVisibility(true);
    EXPECT_FALSE(banner->visible);
    AdsEventManager::OnBannerResized.Remove(this);
}

TEST_F(AdsManagerTest, FailedShowsRunTheCloseActionOrReloadWithoutAReward) {
    AdSimulation simulation;
    // Only the first show of each format fails; the loads succeed.
    simulation.displayFailures[AdFormat::Interstitial] = {true};
    simulation.displayFailures[AdFormat::Rewarded] = {true};
    network->SetSimulation(simulation);
    AdsManager& ads = StartAndLoad();
    RunUntil([&] { return ads.doneAdsInterval && ads.IsInterstitialLoaded() && ads.IsRewardedReady(); }, 15);
    int closes = 0, rewards = 0;

    AdsUtility::ShowInterstitialAds("End", [&] { ++closes; });
    RunUntil([&] { return closes == 1; }, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.doneAdsInterval) << "a failed interstitial starts the interval too";
    EXPECT_LT(RunUntil([&] { return ads.IsInterstitialLoaded(); }, 5), 1.0f);

    AdsUtility::ShowRewardedAds("Reload", [&] { ++rewards; });
    EXPECT_LT(RunUntil([&] { return ads.IsRewardedReady(); }, 5), 1.0f) << "reloaded at once";
    // Longer than the reward delay, so a reward granted late would be seen too.
    Run(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsManagerTest, WatchedRewardedAdIsReportedAndHoldsOffInterstitialsAndAppOpenAds) {
    GameObject& object = GameObject::Create("Analytics");
    AnalyticsManager& analytics = object.AddComponent<AnalyticsManager>();
    AdsManager& ads = StartAndLoad();
    RunUntil([&] { return analytics.IsReady() && ads.doneAdsInterval && ads.IsRewardedReady(); }, 15);
    int impressions = 0;
    AdsEventManager::OnRewardedAdRecordImpression.Add(this, [&] { ++impressions; });

    AdsUtility::ShowRewardedAds("Reload", {});
    engine->Frame(STEP);
    EXPECT_EQ(impressions, 1);
    // The block is already held while the ad is up, not just from its close.
    EXPECT_EQ(ads.blockAppOpenAd, 1);
    const auto& sent = analytics.service().events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[0].value), "Reload");
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[2].value), "rewarded");

    RunUntil([&] { return !network->isShowingAd(); }, 30);
    EXPECT_FALSE(ads.doneAdsInterval);
    EXPECT_FALSE(ads.ShowAppOpenAd());
    const float unblock = RunUntil([&] { return ads.blockAppOpenAd == 0; }, 10);
    EXPECT_NEAR(unblock, AdsManager::APP_OPEN_UNBLOCK_SECONDS, 2 * STEP);
    const float paced = RunUntil([&] { return ads.doneAdsInterval; }, 30);
    // Both waits follow on from the close, so together they make up the rewarded interval.
    EXPECT_NEAR(unblock + paced, RemoteConfigManager::interstitialAdRewarded_Interval, 2 * STEP);
    AdsEventManager::OnRewardedAdRecordImpression.Remove(this);
}

// Invokes the network's callbacks directly to get an order that a normal show does not give: a
// close with no revenue report before it. For each format the count must go 0, 0 after the unpaid
// close, 1 when paid, and 0 again after the paid close and its delay. Had the unpaid close taken
// it to -1, the paid report would bring it only to 0.
TEST_F(AdsManagerTest, FullScreenAdsClosingUnpaidLeaveTheAppOpenBlockBalanced) {
    AdsManager& ads = StartAndLoad();
    const AdInfo info{};
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        const std::string& unit =
            format == AdFormat::Interstitial ? network->settings().interstitialUnit : network->settings().rewardedUnit;
        network->callbacks(format).hidden.Invoke(unit, info);  // closed without a revenue report
        Run(AdsManager::APP_OPEN_UNBLOCK_SECONDS + 1);
        EXPECT_EQ(ads.blockAppOpenAd, 0) << ToString(format);

        network->callbacks(format).revenuePaid.Invoke(unit, info);
        EXPECT_EQ(ads.blockAppOpenAd, 1);
        network->callbacks(format).hidden.Invoke(unit, info);
        Run(AdsManager::APP_OPEN_UNBLOCK_SECONDS + 1);
        EXPECT_EQ(ads.blockAppOpenAd, 0);
    }
    EXPECT_TRUE(ads.ShowAppOpenAd());
}

TEST_F(AdsManagerTest, BannerVisibilityIsAnnouncedForTheHudsPlaceholders) {
    std::vector<bool> announced;
    // Added before the manager starts, since the first announcement, false, comes before any
    // banner is asked for.
    AdsEventManager::OnBannerVisibilityChanged.Add(this, [&](bool shown) { announced.push_back(shown); });
    AdsManager& ads = StartAndLoad();
    Run(1);
    AdsUtility::SetBannerVisibility(true);
    ads.ShowAppOpenAd();
    // The third entry is the hiding under the ad. Without the size check the wait could end before
    // the ad goes up.
    RunUntil([&] { return !ads.IsShowingAppOpenAds() && announced.size() >= 3; }, 10);
    EXPECT_EQ(announced, (std::vector<bool>{false, true, false, true}));
    AdsEventManager::OnBannerVisibilityChanged.Remove(this);
}

namespace {

// Keeps the presentation instead of playing it, so the ad stays up until the test calls `closed`
// and decides whether it was watched.
class HeldPresenter : public AdPresenter {
public:
    void Present(AdPresentation presentation) override { shown = std::move(presentation); }
    AdPresentation shown;
};

}  // namespace

TEST_F(AdsManagerTest, EveryRewardedPlacementGrantsOnlyAfterAFullWatch) {
    HeldPresenter presenter;
    network->SetPresenter(&presenter);
    AdsManager& ads = StartAndLoad();
    for (const char* placement : {"End", "UIUnlock", "Item", "Reload", ""}) {
        for (const bool watched : {false, true}) {
            // The previous round used up its ad, so each round waits for a reload.
            RunUntil([&] { return ads.IsRewardedReady(); }, 10);
            int rewards = 0;
            AdsUtility::ShowRewardedAds(placement, [&] { ++rewards; });
            RunUntil([&] { return presenter.shown.closed != nullptr; }, 1);
            ASSERT_TRUE(presenter.shown.closed) << placement;
            // Empties the stored callback before calling it. Otherwise the next round's wait would
            // be met at once by the old presentation.
            std::exchange(presenter.shown.closed, nullptr)(watched);
            // Waits out the delay after an unwatched ad as well, so that a late reward would be
            // counted.
            Run(AdsManager::REWARD_DELAY_SECONDS + 0.1f);
            EXPECT_EQ(rewards, watched ? 1 : 0) << '"' << placement << "\" watched " << watched;
            EXPECT_EQ(AdsPosition::positionRewarded, placement);
        }
    }
    // The presenter is a local, and the network that points to it lives until TearDown.
    network->SetPresenter(nullptr);
}
