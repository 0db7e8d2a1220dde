/*
 * Drives Analytics through its public calls and checks both places an event ends up: the list in
 * memory and the log file, read back from disk as lines. Each file test makes its own temporary
 * directory first, so the directory outlives the Analytics object that writes into it. The last
 * test needs no file; it steps an Engine by hand to let a delayed answer arrive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace eng {
namespace {

// A file that cannot be opened gives an empty list, because the first getline already fails.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsTest, RecordsEventsInMemoryAndAppendsThemAsJsonLines) {
    test::TempDirectory dir;
    // Nothing here creates the "data" folder, so the lines can only be read back if Analytics
    // makes the parent directory itself.
    const auto file = dir.path() / "data" / Analytics::LOG_FILE_NAME;
    {
        // The inner scope destroys this object before the file is opened again, so the final
        // comparison also shows that a second run appends and does not truncate.
        Analytics analytics(file);
        analytics.SetUserId("player-1");
        analytics.SetUserProperty("mode", "sandbox");
        analytics.SetUserProperty("mode", "campaign");
        analytics.LogEvent("Open_Game");
        analytics.LogEvent("ad_paid", {{"position", std::string("End")}, {"ad_format", std::string("rewarded")},
                                       {"value", 0.0015}});
        // Lines splits at raw newlines, so an unescaped one in this name would turn the expected
        // seven lines into eight.
        analytics.LogEvent("quote\"d\nname");

        ASSERT_EQ(analytics.events().size(), 3u);
        EXPECT_EQ(analytics.events()[1].name, "ad_paid");
        ASSERT_EQ(analytics.events()[1].parameters.size(), 3u);
        EXPECT_EQ(std::get<double>(analytics.events()[1].parameters[2].value), 0.0015);
        EXPECT_EQ(analytics.userId(), "player-1");
        ASSERT_TRUE(analytics.GetUserProperty("mode"));
        EXPECT_EQ(*analytics.GetUserProperty("mode"), "campaign");
        EXPECT_FALSE(analytics.GetUserProperty("age"));
    }
    Analytics reopened(file);
    reopened.LogEvent("second_run");
    EXPECT_EQ(Lines(file), (std::vector<std::string>{
                               R"({"user_id":"player-1"})",
                               R"({"user_property":"mode","value":"sandbox"})",
                               R"({"user_property":"mode","value":"campaign"})",
                               R"({"event":"Open_Game","params":{}})",
                               R"({"event":"ad_paid","params":{"position":"End","ad_format":"rewarded","value":0.0015}})",
                               R"({"event":"quote\"d\nname","params":{}})",
                               R"({"event":"second_run","params":{}})",
                           }));
}

TEST(AnalyticsTest, AnUnwritableFileCostsOneWarningAndNoEvent) {
    test::TempDirectory dir;
    Analytics analytics(dir.path());  // a directory cannot be appended to
    // Capturing starts after construction, so the single warning counted is one raised by logging,
    // and the second event must not add another.
    LogCapture capture;
    analytics.LogEvent("a");
    analytics.LogEvent("b");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(analytics.events().size(), 2u);
}

TEST(AnalyticsTest, MemoryKeepsOnlyTheLatestEventsWhileTheFileGetsEveryOne) {
    test::TempDirectory dir;
    const auto file = dir.path() / Analytics::LOG_FILE_NAME;
    Analytics analytics(file);
    const size_t logged = Analytics::KEPT_EVENTS + 10;
    for (size_t i = 0; i < logged; ++i) analytics.LogEvent("e" + std::to_string(i));
    ASSERT_EQ(analytics.events().size(), Analytics::KEPT_EVENTS);
    // The events run from e0 to e(KEPT_EVENTS + 9); dropping the ten oldest leaves e10 in front.
    EXPECT_EQ(analytics.events().front().name, "e10");
    EXPECT_EQ(analytics.events().back().name, "e" + std::to_string(logged - 1));
    EXPECT_EQ(Lines(file).size(), logged);
}

TEST(AnalyticsTest, TheDependencyCheckAnswersOnALaterFrame) {
    Engine engine;
    Analytics analytics;
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        analytics.SetSimulatedDependencyStatus(status);
        std::optional<DependencyStatus> answer;
        analytics.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
        EXPECT_FALSE(answer);
        // At the default step of 0.05 s this runs four frames. The callback writes to a local of
        // this iteration, so it has to arrive before the iteration ends.
        test::RunFor(engine, 0.2f);
        EXPECT_EQ(answer, status) << ToString(status);
    }
}

}  // namespace
}  // namespace eng
