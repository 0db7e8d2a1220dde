/*
 * Drives RemoteConfig through its cycle of defaults, fetch and activation, with a local JSON file
 * in the role of the server. A fetch only stages values; Activate makes them the ones the getters
 * return, so the tests check both sides of that call. Fetches answer through a callback while
 * engine frames run, which the fixture's Fetch hides behind a plain return value. Time comes from
 * a variable the tests move by hand, so caching and throttling need no waiting. A separate test
 * covers how one text value reads as each type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.SetDefaults({{"interstitialAd_Interval", 60.0},
                            {"minLevelShowAd", 2L},
                            {"showSprayCanFirst", true},
                            {"showRateLevelData", "3|6|14|25"}});
        // The clock reads the member at each call, so a test moves time simply by assigning to
        // now.
        config.SetClock([this] { return now; });
    }

    // Starts a fetch and runs four frames of 0.05 s to let it answer. The callback writes to a
    // local variable, so the answer has to arrive before the return; an empty result means that
    // none came.
    std::optional<FetchOutcome> Fetch(std::chrono::seconds cacheExpiration = 0s, CancellationToken token = {}) {
        std::optional<FetchOutcome> outcome;
        config.FetchAsync(cacheExpiration, [&](FetchOutcome o) { outcome = o; }, token);
        test::RunFor(engine, 0.2f);
        return outcome;
    }

    // Members are destroyed in reverse order, so the engine outlives the config and the directory.
    Engine engine;
    test::TempDirectory dir;
    RemoteConfig config;
    // A fixed start makes the time comparisons exact and independent of the real clock.
    RemoteConfigInfo::TimePoint now = RemoteConfigInfo::TimePoint(std::chrono::hours(500000));
};

TEST_F(RemoteConfigTest, DefaultsAnswerUntilFetchedValuesAreActivated) {
    EXPECT_DOUBLE_EQ(config.GetDouble("interstitialAd_Interval"), 60);
    EXPECT_EQ(config.GetValue("interstitialAd_Interval").source, ConfigValueSource::Default);
    EXPECT_EQ(config.GetLong("minLevelShowAd"), 2);
    EXPECT_TRUE(config.GetBool("showSprayCanFirst"));
    EXPECT_EQ(config.GetString("showRateLevelData"), "3|6|14|25");
    // A key with neither a default nor a remote value still answers, with source Static and a zero
    // value.
    EXPECT_EQ(config.GetValue("unknown").source, ConfigValueSource::Static);
    EXPECT_EQ(config.GetLong("unknown"), 0);

    config.SetServerFile(dir.Write("server.json", R"({"interstitialAd_Interval": 30.5, "minLevelShowAd": 4,
        "showSprayCanFirst": false, "extra": {"nested": [1]}})"));
    EXPECT_EQ(Fetch(), FetchOutcome::Completed);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.info().fetchTime, now);
    EXPECT_DOUBLE_EQ(config.GetDouble("interstitialAd_Interval"), 60);  // fetched, not yet active

    // The first call applies the staged values and returns true; the second finds nothing new and
    // returns false.
    EXPECT_TRUE(config.Activate());
    EXPECT_FALSE(config.Activate());
    EXPECT_DOUBLE_EQ(config.GetDouble("interstitialAd_Interval"), 30.5);
    EXPECT_EQ(config.GetValue("interstitialAd_Interval").source, ConfigValueSource::Remote);
    EXPECT_EQ(config.GetLong("minLevelShowAd"), 4);
    EXPECT_FALSE(config.GetBool("showSprayCanFirst"));
    // A nested object is returned as compact JSON text, without the space that the file has after
    // the colon.
    EXPECT_EQ(config.GetString("extra"), R"({"nested":[1]})");
    EXPECT_EQ(config.GetString("showRateLevelData"), "3|6|14|25");  // not on the server: the default stays
}

TEST_F(RemoteConfigTest, AnUnreadableServerIsAFailedFetchThatKeepsEveryValue) {
    config.SetServerFile(dir.Write("server.json", R"({"minLevelShowAd": 5})"));
    ASSERT_EQ(Fetch(), FetchOutcome::Completed);
    // From here one value is remote (5) and one is still a default (60), so the loop below can
    // check that a failed fetch disturbs neither kind.
    config.Activate();

    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* fragment;
    };
    const Case cases[] = {
        {"missing.json", nullptr, "cannot read"},
        {"malformed.json", R"({"minLevelShowAd": )", "is not valid JSON"},
        {"array.json", "[1, 2, 3]", "must hold a JSON object"},
        // The parser throws another kind of error for a number past a double; that one once
        // escaped the fetch, which then never answered.
        {"overflow.json", R"({"minLevelShowAd": 1e999})", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        now += 1h;
        // With null text the path is passed on without creating the file, which gives the missing
        // file case.
        config.SetServerFile(c.text ? dir.Write(c.name, c.text) : dir.path() / c.name);
        LogCapture capture;
        EXPECT_EQ(Fetch(), FetchOutcome::Faulted) << c.name;
        EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_TRUE(capture.Contains(c.fragment)) << c.name;
        EXPECT_TRUE(capture.Contains(c.name));
        // A failed fetch stages nothing, so there is nothing to activate.
        EXPECT_FALSE(config.Activate());
        EXPECT_EQ(config.GetLong("minLevelShowAd"), 5);
        EXPECT_DOUBLE_EQ(config.GetDouble("interstitialAd_Interval"), 60);
    }
}

TEST_F(RemoteConfigTest, FetchesTooCloseTogetherAreThrottledAndFreshOnesComeFromTheCache) {
    const auto server = dir.Write("server.json", R"({"minLevelShowAd": 5})");
    config.SetServerFile(server);
    config.SetMinimumFetchInterval(60s);
    ASSERT_EQ(Fetch(), FetchOutcome::Completed);
    const auto first = now;

    now += 10s;
    // The data is 10 s old and up to an hour is accepted, so the call succeeds although the 60 s
    // minimum interval has not passed.
    EXPECT_EQ(Fetch(1h), FetchOutcome::Completed);  // cached: the file is not read again
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);

    // An expiration of zero demands new data, which the interval forbids this early. The throttle
    // ends 60 s after the first fetch, not 60 s after this refused attempt.
    EXPECT_EQ(Fetch(0s), FetchOutcome::Faulted);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(config.info().throttledEndTime, first + 60s);

    // At 61 s the interval is over, and the new fetchTime shows that a real fetch took place and
    // not a cached answer.
    now = first + 61s;
    EXPECT_EQ(Fetch(0s), FetchOutcome::Completed);
    EXPECT_EQ(config.info().fetchTime, now);
}

TEST_F(RemoteConfigTest, ACancelledFetchEndsCancelledAndLeavesTheStatusPending) {
    config.SetServerFile(dir.Write("server.json", R"({"minLevelShowAd": 5})"));
    CancellationTokenSource source;
    std::optional<FetchOutcome> outcome;
    config.FetchAsync(0s, [&](FetchOutcome o) { outcome = o; }, source.Token());
    // Cancelling comes before any frame has run. The callback must still be called, with
    // Cancelled, while the status stays Pending because the fetch neither succeeded nor failed.
    source.Cancel();
    test::RunFor(engine, 0.2f);
    EXPECT_EQ(outcome, FetchOutcome::Cancelled);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Pending);
    EXPECT_FALSE(config.Activate());
}

TEST(ConfigValueTest, ReadsTextInEveryType) {
    struct Case {
        const char* text;
        bool boolean;
        long integer;
        double real;
    };
    // The columns are text, boolean, integer and real. The boolean is matched on words and "1",
    // not on being nonzero, so "2.7" and "-4" are false. The integer drops the fraction (2.7 gives
    // 2), and text that is only partly a number, such as "12abc", gives 0 and not 12.
    const Case cases[] = {
        {"true", true, 0, 0}, {"TRUE", true, 0, 0}, {"1", true, 1, 1},      {"yes", true, 0, 0},
        {"false", false, 0, 0}, {"0", false, 0, 0}, {"2.7", false, 2, 2.7}, {"-4", false, -4, -4},
        {"abc", false, 0, 0},   {"", false, 0, 0},  {"12abc", false, 0, 0},
        // Beyond a long's range a number saturates; infinities and NaN are no usable number.
        {"1e30", false, LONG_MAX, 1e30}, {"-1e30", false, LONG_MIN, -1e30}, {"inf", false, 0, 0}, {"nan", false, 0, 0},
    };
    for (const Case& c : cases) {
        const ConfigValue value{c.text, ConfigValueSource::Remote};
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.real) << c.text;
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

}  // namespace
}  // namespace eng
