/*
 * Runs the simulated ad network on an engine whose time the tests advance, and compares what its
 * callbacks report. Set-up attaches a recorder for four ad formats that turns callbacks into short
 * texts in events, so a test can check a whole sequence at once. LoadAd and ShowAd start the work
 * and test::RunFor lets the delayed results arrive. The last two tests use no network: they load
 * settings and simulation files and check both the values and the refusal messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "tests/engine/services/ServiceTestSupport.h"
#include "tests/support/TestAdSettings.h"

namespace eng {
namespace {

// Keeps each presentation and never closes one by itself, so an ad stays up until the test calls
// its closed function.
class RecordingPresenter : public AdPresenter {
public:
    void Present(AdPresentation presentation) override { shown.push_back(std::move(presentation)); }
    std::vector<AdPresentation> shown;
};

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The latencies are set before the network is built. Tests that change the simulation
        // later do so through ads->simulation().
        simulation.initLatencySeconds = 0.1f;
        simulation.loadLatencySeconds = 0.5f;
        ads = std::make_unique<AdNetwork>(settings, simulation);
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            Record(format);
        ads->Initialize([this] { events.push_back("initialized"); });
        // 0.2 s is enough for the 0.1 s start-up latency.
        test::RunFor(engine, 0.2f);
        ASSERT_TRUE(ads->isInitialized());
        // Drops the "initialized" entry, so the lists tests expect begin with their own first
        // event.
        events.clear();
    }

    void TearDown() override {
        // Reachability is set through a static call and is not part of the fixture, so a test that
        // cut the network must not leave it that way for the next.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void Record(AdFormat format) {
        AdCallbacks& c = ads->callbacks(format);
        // The name is copied into each lambda, because the callbacks run long after this function
        // has returned.
        const std::string f = ToString(format);
        c.loaded.Add([this, f](const std::string&, const AdInfo&) { events.push_back(f + " loaded"); });
        c.loadFailed.Add([this, f](const std::string&, const AdError& e) {
            events.push_back(f + " load failed " + std::to_string(e.code));
        });
        c.displayed.Add([this, f](const std::string&, const AdInfo&) { events.push_back(f + " displayed"); });
        c.displayFailed.Add([this, f](const std::string&, const AdError& e, const AdInfo&) {
            events.push_back(f + " display failed " + std::to_string(e.code));
        });
        c.hidden.Add([this, f](const std::string&, const AdInfo&) { events.push_back(f + " hidden"); });
        c.clicked.Add([this, f](const std::string&, const AdInfo&) { events.push_back(f + " clicked"); });
        c.revenuePaid.Add([this, f](const std::string&, const AdInfo& info) {
            // The placement is appended as it is, so an ad shown without one gives a text that
            // ends in a space, as in "interstitial revenue ".
            events.push_back(f + " revenue " + info.placement);
            lastRevenue = info;
        });
        c.rewardReceived.Add([this, f](const std::string&, const AdReward&, const AdInfo&) {
            events.push_back(f + " reward");
        });
    }

    // Waits slightly longer than the 0.5 s load latency, so the outcome of the load, good or bad,
    // is in events on return.
    void Load(const std::string& unit) {
        ads->LoadAd(unit);
        test::RunFor(engine, 0.55f);
    }

    using Events = std::vector<std::string>;
    // Members are destroyed in reverse order, so the network goes before the simulation, the
    // settings and the engine declared above it.
    Engine engine;
    AdSettings settings = TestAdSettings();
    AdSimulation simulation;
    std::unique_ptr<AdNetwork> ads;
    Events events;
    AdInfo lastRevenue;
};

TEST_F(AdNetworkTest, ALoadFailureIsReportedAndTheNextLoadCanFill) {
    // Each load of this format takes the next entry: the first fails and the second fills. Events
    // are not cleared in between, so the second list still holds the failure.
    ads->simulation().loadFills[AdFormat::Rewarded] = {false, true};
    Load(settings.rewardedUnit);
    EXPECT_EQ(events, (Events{"rewarded load failed 204"}));
    EXPECT_FALSE(ads->IsAdReady(settings.rewardedUnit));

    Load(settings.rewardedUnit);
    EXPECT_EQ(events, (Events{"rewarded load failed 204", "rewarded loaded"}));
    EXPECT_TRUE(ads->IsAdReady(settings.rewardedUnit));
}

TEST_F(AdNetworkTest, LoadsTakeTheSimulatedLatencyAndOverlappingLoadsCollapse) {
    ads->LoadAd(settings.interstitialUnit);
    // The second request comes while the first is under way and must neither add an event nor
    // restart the wait. Nothing has arrived at 0.4 s, and exactly one "loaded" at 0.55 s.
    ads->LoadAd(settings.interstitialUnit);
    test::RunFor(engine, 0.4f);
    EXPECT_TRUE(events.empty());
    test::RunFor(engine, 0.15f);
    EXPECT_EQ(events, (Events{"interstitial loaded"}));
}

TEST_F(AdNetworkTest, WithoutANetworkLoadsFail) {
    struct Case {
        NetworkReachability reachability;
        bool simulatedOutage;
    };
    // Each case has a single cause: the device is offline with no simulated outage, or it is
    // online with one. Either must be enough to fail the load.
    for (const Case c : {Case{NetworkReachability::NotReachable, false},
                         Case{NetworkReachability::ReachableViaCarrierDataNetwork, true}}) {
        Application::SetInternetReachability(c.reachability);
        ads->simulation().noNetwork = c.simulatedOutage;
        events.clear();
        Load(settings.interstitialUnit);
        EXPECT_EQ(events, (Events{"interstitial load failed " + std::to_string(AdError::NO_NETWORK)}));
    }
}

TEST_F(AdNetworkTest, ShowingWithoutAReadyAdFailsWithDisplayFailed) {
    RecordingPresenter presenter;
    ads->SetPresenter(&presenter);
    ads->ShowAd(settings.interstitialUnit, "End");
    test::RunFor(engine, 0.05f);
    EXPECT_EQ(events, (Events{"interstitial display failed " + std::to_string(AdError::NOT_READY)}));
    // The presenter is set so that this check means something: the failure has to come before
    // anything is handed over for display.
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_FALSE(ads->isShowingAd());
}

TEST_F(AdNetworkTest, AScriptedDisplayFailureUsesUpTheAd) {
    // The load itself still succeeds and only the showing fails. The ad is spent all the same, so
    // another load is needed before the next try.
    ads->simulation().displayFailures[AdFormat::Interstitial] = {true};
    Load(settings.interstitialUnit);
    ads->ShowAd(settings.interstitialUnit);
    test::RunFor(engine, 0.05f);
    EXPECT_EQ(events.back(), "interstitial display failed " + std::to_string(AdError::DISPLAY_FAILED));
    EXPECT_FALSE(ads->IsAdReady(settings.interstitialUnit));
}

TEST_F(AdNetworkTest, ARewardedAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    // Both outcomes run through the same steps, so the lists may differ only in the reward. The
    // second pass loads again, because showing used up the first ad.
    for (const bool watched : {true, false}) {
        RecordingPresenter presenter;
        ads->SetPresenter(&presenter);
        Load(settings.rewardedUnit);
        events.clear();
        ads->ShowAd(settings.rewardedUnit, "Reload");
        // True straight after ShowAd, before the engine has run and the presenter has been given
        // anything.
        EXPECT_TRUE(ads->isShowingAd());
        test::RunFor(engine, 0.05f);
        ASSERT_EQ(presenter.shown.size(), 1u);
        // The reference stays good only while no further ad is presented, since adding to the
        // vector could move its elements.
        const AdPresentation& shown = presenter.shown[0];
        EXPECT_EQ(shown.format, AdFormat::Rewarded);
        EXPECT_FLOAT_EQ(shown.countdownSeconds, simulation.rewardedSeconds);
        EXPECT_TRUE(shown.skippable);
        EXPECT_EQ(lastRevenue.placement, "Reload");
        EXPECT_EQ(lastRevenue.networkName, simulation.networkName);
        EXPECT_DOUBLE_EQ(lastRevenue.revenue, simulation.revenue);

        EXPECT_TRUE(Application::isPaused());  // the ad covers the app
        shown.clicked();
        // The flag says whether the ad was watched to its end and decides the reward. A reward is
        // reported before "hidden", so a listener for "hidden" already knows about it.
        shown.closed(watched);
        EXPECT_FALSE(Application::isPaused());
        shown.closed(watched);  // a second close is ignored
        Events expected = {"rewarded displayed", "rewarded revenue Reload", "rewarded clicked"};
        if (watched) expected.push_back("rewarded reward");
        expected.push_back("rewarded hidden");
        EXPECT_EQ(events, expected) << "watched " << watched;
        EXPECT_FALSE(ads->isShowingAd());
        EXPECT_FALSE(ads->IsAdReady(settings.rewardedUnit));
    }
}

TEST_F(AdNetworkTest, OnlyOneFullScreenAdShowsAtATime) {
    RecordingPresenter presenter;
    ads->SetPresenter(&presenter);
    Load(settings.interstitialUnit);
    Load(settings.appOpenUnit);
    events.clear();
    ads->ShowAd(settings.interstitialUnit);
    // This ad is loaded too, so its failure can only come from the interstitial, which the
    // presenter has not closed.
    ads->ShowAd(settings.appOpenUnit);
    test::RunFor(engine, 0.05f);
    EXPECT_EQ(events, (Events{"interstitial displayed", "interstitial revenue ",
                              "app_open display failed " + std::to_string(AdError::ALREADY_SHOWING)}));
    EXPECT_TRUE(ads->IsAdReady(settings.appOpenUnit));  // still there for later
}

TEST_F(AdNetworkTest, WithoutAPresenterAnAdPlaysItsCountdownInRealTimeEvenWhilePaused) {
    Load(settings.interstitialUnit);
    events.clear();
    // A time scale of 0 stops scaled time, so the countdown can finish only if it runs on real
    // time.
    Time::SetTimeScale(0);
    ads->ShowAd(settings.interstitialUnit);
    // Stops 0.1 s short of the end, where the ad must still be up; the 0.3 s that follow carry it
    // past.
    test::RunFor(engine, simulation.interstitialSeconds - 0.1f);
    EXPECT_EQ(events, (Events{"interstitial displayed", "interstitial revenue "}));
    test::RunFor(engine, 0.3f);
    EXPECT_EQ(events.back(), "interstitial hidden");
    // The scale is static as well, and left at 0 it would stay stopped for the tests after this
    // one.
    Time::SetTimeScale(1);
}

TEST_F(AdNetworkTest, LoadedAdsAreDatedByTheSettableClock) {
    const auto loadedAt = std::chrono::system_clock::time_point(std::chrono::hours(1000));
    // The clock returns one fixed moment, so the load time can be compared for equality however
    // long the load takes.
    ads->SetClock([loadedAt] { return loadedAt; });
    AdInfo loaded;
    ads->appOpen().loaded.Add([&](const std::string&, const AdInfo& info) { loaded = info; });
    Load(settings.appOpenUnit);
    EXPECT_EQ(loaded.loadedAt, loadedAt);
    EXPECT_EQ(loaded.format, AdFormat::AppOpen);
    EXPECT_EQ(ads->Now(), loadedAt);
}

TEST_F(AdNetworkTest, ABannerLoadsWhenCreatedAndPaysOncePerLoadWhenShown) {
    const std::string& unit = settings.bannerUnit;
    // Creating the banner starts its load; LoadAd is never called here. The settings and
    // ShowBanner that follow arrive before the load is done and must still hold afterwards.
    ads->CreateBanner(unit, BannerPosition::TopCenter);
    ads->SetBannerExtraParameter(unit, "adaptive_banner", "true");
    ads->SetBannerBackgroundColor(unit, Color::black);
    ads->SetBannerPosition(unit, BannerPosition::BottomCenter);
    ads->ShowBanner(unit);
    test::RunFor(engine, 0.6f);
    // Hiding and showing again brings no new load, so the list must still hold a single revenue
    // event.
    ads->HideBanner(unit);
    ads->ShowBanner(unit);
    test::RunFor(engine, 0.1f);
    EXPECT_EQ(events, (Events{"banner loaded", "banner revenue "}));

    const BannerState* banner = ads->GetBanner(unit);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->visible && banner->loaded);
    EXPECT_EQ(banner->position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background.a, 1.0f);
    EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "true");
    EXPECT_FALSE(ads->GetBanner(settings.rewardedUnit));
}

TEST_F(AdNetworkTest, AdaptiveBannerHeightFollowsTheWidthWithinTheFormatsLimits) {
    EXPECT_FLOAT_EQ(AdNetwork::AdaptiveBannerHeightDp(320), 50);
    EXPECT_FLOAT_EQ(AdNetwork::AdaptiveBannerHeightDp(200), 50);
    // The expected heights fit width * 50 / 320, rounded and held between 50 and 90: 400 gives
    // 62.5 and so 63, 200 gives 31.25 and is raised to 50, and 1000 gives 156.25 and is cut to 90.
    EXPECT_FLOAT_EQ(AdNetwork::AdaptiveBannerHeightDp(400), 63);
    EXPECT_FLOAT_EQ(AdNetwork::AdaptiveBannerHeightDp(1000), 90);
}

TEST_F(AdNetworkTest, KeysAndUnitIdsNeverReachTheLog) {
    LogCapture capture;
    AdSettings broken = settings;
    // Taking off one character makes the key too short, so Initialize must refuse it without
    // calling back. The message about it is one of those searched below.
    broken.sdkKey.pop_back();
    AdNetwork invalid(broken);
    bool initialised = false;
    invalid.Initialize([&] { initialised = true; });
    ads->LoadAd(settings.bannerUnit);        // wrong kind of unit
    ads->ShowAd("0123456789abcdef");          // unknown unit
    Load(settings.rewardedUnit);
    ads->ShowAd(settings.rewardedUnit, "End");
    // A long run gives delayed messages about loading, showing and closing time to reach the
    // capture.
    test::RunFor(engine, 20);
    EXPECT_FALSE(initialised);
    // Makes sure that errors were logged at all; with an empty log the search below would pass
    // without proving anything.
    ASSERT_GE(capture.Count(LogLevel::Error), 1u);
    for (const std::string& secret : {settings.sdkKey, broken.sdkKey, settings.bannerUnit, settings.rewardedUnit,
                                      std::string("0123456789abcdef"), std::string("SECRET")})
        EXPECT_FALSE(capture.Contains(secret)) << secret;
}

TEST_F(AdNetworkTest, NothingLoadsBeforeInitialisation) {
    AdNetwork fresh(settings, simulation);
    std::vector<int> codes;
    // Record listens only to the fixture's network, so this one needs its own listener.
    fresh.interstitial().loadFailed.Add([&](const std::string&, const AdError& e) { codes.push_back(e.code); });
    fresh.LoadAd(settings.interstitialUnit);
    test::RunFor(engine, 0.1f);
    EXPECT_EQ(codes, (std::vector<int>{AdError::NOT_INITIALIZED}));
    // The network built last is the current one, even though it was never initialised and the
    // fixture's was.
    EXPECT_EQ(AdNetwork::Current(), &fresh);
}

TEST(AdSettingsTest, LoadsAValidFileAndRefusesBadOnesWithoutQuotingValues) {
    test::TempDirectory dir;
    const AdSettings good = TestAdSettings();
    // The fragment ends with the app_open value, a quote and a brace. One of the bad cases below
    // relies on that order.
    const std::string units = R"("ad_units": {"banner": ")" + good.bannerUnit + R"(", "interstitial": ")" +
                              good.interstitialUnit + R"(", "rewarded": ")" + good.rewardedUnit +
                              R"(", "app_open": ")" + good.appOpenUnit + R"("})";
    AdSettings loaded;
    std::string error;
    ASSERT_TRUE(AdSettings::Load(dir.Write("good.json", "{\"sdk_key\": \"" + good.sdkKey + "\", " + units + "}"),
                                 loaded, error))
        << error;
    EXPECT_EQ(loaded.sdkKey, good.sdkKey);
    EXPECT_EQ(loaded.appOpenUnit, good.appOpenUnit);

    struct Case {
        const char* name;
        std::string text;
        const char* fragment;
    };
    // Each case breaks the good file in one way: a key one character short, a key without quotes,
    // no ad units, and a longer app_open unit. For the last, cutting two characters removes the
    // closing quote and brace, so the X joins the unit and makes 17 characters instead of 16.
    const Case cases[] = {
        {"short.json", "{\"sdk_key\": \"" + good.sdkKey.substr(1) + "\", " + units + "}", "sdk_key must be 86"},
        {"broken.json", "{\"sdk_key\": " + good.sdkKey + ", " + units + "}", "not valid JSON"},
        {"nounits.json", "{\"sdk_key\": \"" + good.sdkKey + "\"}", "ad_units"},
        {"upper.json", "{\"sdk_key\": \"" + good.sdkKey + "\", " + units.substr(0, units.size() - 2) + "X\"}}",
         "app_open must be 16"},
    };
    for (const Case& c : cases) {
        // A new object for each case shows that a refused file leaves the caller's settings as
        // they were.
        AdSettings untouched;
        EXPECT_FALSE(AdSettings::Load(dir.Write(c.name, c.text), untouched, error)) << c.name;
        // The same error string serves all cases, so finding the fragment also shows that this
        // load replaced the earlier message.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
        EXPECT_TRUE(untouched.sdkKey.empty());
    }
    EXPECT_FALSE(AdSettings::Load(dir.path() / "missing.json", loaded, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(AdSimulationTest, ReadsEveryFieldAndNamesWhatIsWrong) {
    test::TempDirectory dir;
    AdSimulation simulation;
    std::string error;
    ASSERT_TRUE(AdSimulation::Load(dir.Write("ads.json", R"({"fill": 0.5, "latency_seconds": 2, "no_network": true,
        "countdown_seconds": {"rewarded": 30}, "load_sequence": {"rewarded": ["fail", "fill"]},
        "display_failures": {"interstitial": [true]}, "network": "Test", "revenue": 0.01, "seed": 7,
        "pauses_application": false})"),
                                   simulation, error))
        << error;
    EXPECT_DOUBLE_EQ(simulation.fill, 0.5);
    EXPECT_FLOAT_EQ(simulation.loadLatencySeconds, 2);
    EXPECT_TRUE(simulation.noNetwork);
    EXPECT_FALSE(simulation.pausesApplication);
    EXPECT_FLOAT_EQ(simulation.CountdownSeconds(AdFormat::Rewarded), 30);
    // "fail" becomes false and "fill" true, in the order of the file, because loads take the
    // entries from the front.
    EXPECT_EQ(simulation.loadFills[AdFormat::Rewarded], (std::deque<bool>{false, true}));
    EXPECT_EQ(simulation.displayFailures[AdFormat::Interstitial], (std::deque<bool>{true}));

    // Each pair holds a text and a part of the message it must cause. All five are well-formed
    // JSON, so the refusals come from checks on names, types and ranges and not from the parser.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"load_sequence": {"rewarded": ["maybe"]}})", "expected \"fill\" or \"fail\""},
        {R"({"load_sequence": {"video": ["fill"]}})", "unknown ad format"},
        {R"({"fill": 3})", "fill must lie in 0..1"},
        {R"({"fill": "high"})", "type must be number"},
        {R"([1, 2])", "expected a JSON object"},
    };
    for (const auto& [text, fragment] : bad) {
        AdSimulation untouched;
        EXPECT_FALSE(AdSimulation::Load(dir.Write("bad.json", text), untouched, error)) << text;
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
        // 1.0 is the value a new simulation starts with, so a refused file has changed nothing,
        // even where fill itself was the bad field.
        EXPECT_DOUBLE_EQ(untouched.fill, 1.0);
    }
}

}  // namespace
}  // namespace eng
