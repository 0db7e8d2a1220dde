/*
 * Checks that analytics drops events until its dependency check has succeeded, and that remote
 * configuration moves from stored values to fetched ones without being spoilt by a bad server.
 * Each test builds its object through Start, steps the engine with Run or RunUntil, then reads the
 * recorded events, the static RemoteConfigManager fields and PlayerPrefs. The server is a JSON
 * file in a temporary directory, so a test that needs it, or needs stored preferences, writes them
 * before calling Start.
 */
#include <filesystem>
#include <fstream>

#include "AdsFixture.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct AnalyticsTest : AdsFixture {
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path directory = fs::temp_directory_path() / ("kel-analytics-" + std::to_string(::getpid()));
    fs::path server = directory / "server.json";

    void SetUp() override {
        AdsFixture::SetUp();
        // A server.json left by an aborted run with the same process id would turn a missing-file
        // case into a successful fetch, so the directory is emptied before it is made.
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override {
        AdsFixture::TearDown();
        fs::remove_all(directory);
    }

    // The temporary stream closes at the end of the statement, so the JSON is on disk before the
    // caller goes on.
    void WriteServer(const std::string& json) { std::ofstream(server) << json; }

    // What the boot scene holds: analytics with its remote configuration on one object.
    AnalyticsManager& Start(DependencyStatus status = DependencyStatus::Available) {
        // Built inactive, so that remoteConfig and the simulated status are already in place when
        // the final SetActive brings the components to life.
        GameObject& object = GameObject::Create("Analytics");
        object.SetActive(false);
        auto& config = object.AddComponent<RemoteConfigManager>(server);
        auto& analytics = object.AddComponent<AnalyticsManager>();
        analytics.remoteConfig = &config;
        analytics.service().SetSimulatedDependencyStatus(status);
        object.SetActive(true);
        return analytics;
    }

    bool Fetched(AnalyticsManager& analytics) { return analytics.remoteConfig->isDataFetched; }
};

}  // namespace

TEST_F(AnalyticsTest, EventsBeforeReadinessAreDroppedAndAfterwardSentInOrder) {
    AnalyticsManager& analytics = Start();
    int readyCalls = 0;
    analytics.OnAnalyticsReady.Add([&] { ++readyCalls; });
    // No frame has run since Start, so analytics cannot be ready yet. Both calls here must be
    // dropped, not queued: a queued one would push the later count above four.
    EXPECT_FALSE(analytics.LogEvent("Open_Game"));
    analytics.LogEventAdsRevenue("End", "unit", "net", "interstitial", 0.5, "usd");
    EXPECT_TRUE(analytics.service().events().empty());

    RunUntil([&] { return analytics.IsReady(); });
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(analytics.LogEvent("Open_Game"));
    analytics.LogEventLevelComplete(7, 12, false, true);
    // Opened after the first two events, so the text searched for at the end can only come from
    // the two ad calls.
    LogCapture log;
    analytics.LogEventAdsRevenue("End", "unit", "net", "interstitial", 0.5, "usd");
    analytics.LogEventAdsImpression("End", "interstitial", 0.5, "usd");
    const auto& events = analytics.service().events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "Open_Game");
    EXPECT_EQ(events[1].name, "lose_007");
    EXPECT_EQ(events[2].name, "ad_paid");
    std::vector<std::string> names;
    for (const auto& p : events[2].parameters) names.push_back(p.name);
    // Compares the order as well as the names; value comes last, which is why back() on the next
    // line reads the revenue.
    EXPECT_EQ(names, (std::vector<std::string>{"position", "ad_unit", "ad_format", "ad_network", "currency", "value"}));
    EXPECT_EQ(std::get<double>(events[2].parameters.back().value), 0.5);
    EXPECT_EQ(events[3].name, "ad_impr");
    EXPECT_TRUE(log.Contains("End|interstitial|0.5"));
}

TEST_F(AnalyticsTest, FailedDependencyCheckLeavesAnalyticsOffForTheRun) {
    LogCapture log;
    AnalyticsManager& analytics = Start(DependencyStatus::UnavailableMissing);
    // Nothing is expected to happen, so there is no condition to wait for and a fixed stretch is
    // run instead.
    Run(2);
    EXPECT_FALSE(analytics.IsReady());
    EXPECT_FALSE(analytics.LogEvent("Open_Game"));
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_FALSE(Fetched(analytics));
}

TEST_F(AnalyticsTest, StoredValuesApplyBeforeTheFetchAndFetchedOnesAreStoredForNextStart) {
    PlayerPrefs::SetFloat("interstitialAd_Interval", 45);
    PlayerPrefs::SetInt("minLevelShowAd", 5);
    // The middle entry is not a number and is skipped, which leaves {2, 9} below.
    PlayerPrefs::SetString("showRateLevelData", "2|x|9");
    PlayerPrefs::SetInt("showSprayCanFirst", 0);
    WriteServer(R"({"interstitialAd_Interval": 30, "rewardedAd_MaxReloadFailedDelay": 64, "showSprayCanFirst": true})");

    AnalyticsManager& analytics = Start();
    RunUntil([&] { return analytics.IsReady(); });
    // Initialised from storage; the fetch has not answered yet.
    EXPECT_FALSE(Fetched(analytics));
    EXPECT_EQ(RemoteConfigManager::interstitialAd_Interval, 45);
    EXPECT_EQ(RemoteConfigManager::minLevelShowAd, 5);
    EXPECT_FALSE(RemoteConfigManager::showSprayCanFirst);
    EXPECT_EQ(RemoteConfigManager::showRateLevels, (std::vector<int>{2, 9}));

    // Starts false and is set only by the callback, so a callback that never comes fails the test
    // as surely as one reporting failure.
    bool result = false;
    analytics.remoteConfig->OnFetchCompleted.Add([&](bool fetched) { result = fetched; });
    RunUntil([&] { return Fetched(analytics); });
    EXPECT_TRUE(result);
    EXPECT_EQ(RemoteConfigManager::interstitialAd_Interval, 30);
    EXPECT_EQ(RemoteConfigManager::rewardedAd_MaxReloadFailedDelay, 64);
    EXPECT_EQ(RemoteConfigManager::minLevelShowAd, 5);  // not on the server: the registered default
    EXPECT_TRUE(RemoteConfigManager::showSprayCanFirst);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("interstitialAd_Interval"), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("showSprayCanFirst"), 1);
    EXPECT_EQ(RemoteConfigManager::waitAdsStartDelay, 90);  // never remote
}

// A bad server leaves every value at what the last run stored (or built in), says so in one line
// and keeps the store as it was.
TEST_F(AnalyticsTest, BadServerFilesKeepStoredAndBuiltInValues) {
    struct Case {
        const char* name;
        const char* contents;  // null: no file
    };
    // In the last case 5e115 is past the float limit of about 3.4e38 and 1e12 is past the 32-bit
    // int limit of 2147483647, so neither value may be applied.
    const Case cases[] = {
        {"missing", nullptr},
        {"malformed", R"({"interstitialAd_Interval": 30,)"},
        {"not an object", "[1, 2]"},
        {"wrong types", R"({"interstitialAd_Interval": "soon", "minLevelShowAd": "high", "showSprayCanFirst": 3})"},
        // A double beyond float's range once became an infinite interval.
        {"past a float", R"({"interstitialAd_Interval": "5e115", "minLevelShowAd": 1e12})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The framework has already called SetUp once and will call TearDown after the body, so
        // tearing down first keeps the calls paired while each case starts afresh.
        TearDown();
        SetUp();
        if (test.contents) WriteServer(test.contents);
        // Only this key is stored. It must survive as 45, while the others must fall back to their
        // built-in 2, true and 128.
        PlayerPrefs::SetFloat("interstitialAd_Interval", 45);

        LogCapture log;
        AnalyticsManager& analytics = Start();
        bool answered = false;
        RunUntil([&] { return analytics.IsReady(); });
        // The callback has to come for a failed fetch too; its argument is ignored because only
        // the answer matters here.
        analytics.remoteConfig->OnFetchCompleted.Add([&](bool) { answered = true; });
        RunUntil([&] { return answered; }, 5);
        EXPECT_TRUE(answered);
        EXPECT_EQ(RemoteConfigManager::interstitialAd_Interval, 45);
        EXPECT_EQ(RemoteConfigManager::minLevelShowAd, 2);
        EXPECT_TRUE(RemoteConfigManager::showSprayCanFirst);
        EXPECT_EQ(RemoteConfigManager::interstitialAd_MaxReloadFailedDelay, 128);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("interstitialAd_Interval"), 45);
        // Warnings and errors are added together, so either level will do, but the total is
        // exactly one even when three keys are bad, as in "wrong types".
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1u);
    }
}
