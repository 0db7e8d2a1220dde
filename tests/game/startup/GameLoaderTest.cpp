#include <algorithm>

#include "StartupFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

using namespace eng;

namespace {

struct GameLoaderTest : StartupFixture {
    // Game time at which the bar first reads full.
    float RunUntilBarFull() {
        RunUntil([] { return Loading() && Loading()->progressImg->fillAmount >= 1; }, 30);
        return Time::time();
    }
};

}  // namespace

TEST_F(GameLoaderTest, FirstLaunchOffersNoAdAndWaitsFiveSecondsAfterTheBar) {
    Launch(true);
    const float barFull = RunUntilBarFull();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeOpen"), 1);
    RunUntil([&] { return HomeShown(); }, 30);
    ASSERT_TRUE(HomeShown());
    // Five seconds of frames after the bar, the 200 ms pause, then the load's last frame.
    EXPECT_NEAR(homeShownAt - barFull, 5.2f, 4 * STEP);
    EXPECT_TRUE(adEvents.empty());  // an ad was ready all along
    EXPECT_TRUE(AdsManager::Instance().IsAppOpenAdAvailable());
    EXPECT_GE(LoggedAt("First Open", LogLevel::Error), 0);
}

TEST_F(GameLoaderTest, EverySoundIsMadeBeforeTheHomeSceneComesIn) {
    const auto sounds = Synth::Names();
    for (std::string_view name : sounds) AudioClip::Unregister(name);
    size_t madeAtHome = 0;
    SceneManager::sceneLoaded().Add(&madeAtHome, [&](Scene& scene) {
        if (scene.name() == GameUtility::HOME_SCENE)
            madeAtHome = std::count_if(sounds.begin(), sounds.end(), [](std::string_view name) { return AudioClip::IsRegistered(name); });
    });
    Launch(false);
    RunUntil([&] { return HomeShown(); }, 30);
    SceneManager::sceneLoaded().Remove(&madeAtHome);
    ASSERT_TRUE(HomeShown());
    EXPECT_EQ(madeAtHome, sounds.size());
}

TEST_F(GameLoaderTest, FirstLaunchWaitsForTheAdSdkToStart) {
    AdSimulation slow;
    slow.initLatencySeconds = 9;
    network->SetSimulation(slow);
    Launch(true);
    RunUntil([&] { return HomeShown(); }, 30);
    ASSERT_TRUE(HomeShown());
    EXPECT_TRUE(AdsUtility::Initialized());
    // The SDK started 9 s of real time after the boot frame; then the pause and the load.
    EXPECT_NEAR(homeShownAt, 9.2f, 6 * STEP);
}

// An ad SDK that never finishes its start-up keeps the first launch waiting only so long.
TEST_F(GameLoaderTest, FirstLaunchGoesOnWhenTheAdSdkNeverStarts) {
    network.emplace(AdSettings{});  // no key: the SDK refuses to initialise
    Launch(true);
    RunUntil([&] { return HomeShown(); }, 40);
    ASSERT_TRUE(HomeShown());
    EXPECT_FALSE(AdsUtility::Initialized());
    const float barFull = LoggedAt("start show app open ads") + 1;  // the last tenth takes a second
    EXPECT_NEAR(homeShownAt - barFull, GameLoader::AD_INIT_WAIT_LIMIT_SECONDS + 0.2f, 6 * STEP);
}

TEST_F(GameLoaderTest, SecondLaunchWithoutAnAdWaitsOutTheSevenSecondWindow) {
    AdSimulation empty;
    empty.fill = 0;
    network->SetSimulation(empty);
    Launch(false);
    RunUntil([&] { return HomeShown(); }, 30);
    ASSERT_TRUE(HomeShown());
    // The window, the 200 ms pause, and the frame the activation takes.
    EXPECT_NEAR(homeShownAt - LoggedAt("start show app open ads"), 7.2f, 3 * STEP);
    EXPECT_TRUE(adEvents.empty());
    EXPECT_EQ(AnalyticsManager::instance->service().events().back().name, "Open_Game");
}

TEST_F(GameLoaderTest, SecondLaunchShowsAReadyAdRightAfterTheHomeLoadStarts) {
    Launch(false);
    RunUntil([&] { return HomeShown(); }, 30);
    ASSERT_EQ(adEvents.size(), 2u);
    EXPECT_EQ(adEvents[0].first, LoggedAt("start show app open ads"));
    EXPECT_NEAR(homeShownAt - adEvents[1].first, 0.2f, 4 * STEP);
}

// The window asks every frame, so an ad that finishes loading late in it goes up at once; the
// home scene waits behind it and comes in after it closed.
TEST_F(GameLoaderTest, SecondLaunchShowsAnAdThatLoadsDuringTheWindowAndWaitsBehindIt) {
    AdSimulation late;
    late.loadLatencySeconds = 3.5f;
    network->SetSimulation(late);
    float loadedAt = -1;
    network->appOpen().loaded.Add(this, [&](const std::string&, const AdInfo&) { loadedAt = Time::time(); });
    Launch(false);
    RunUntil([&] { return HomeShown(); }, 30);
    network->appOpen().loaded.Remove(this);
    ASSERT_TRUE(HomeShown());
    ASSERT_EQ(adEvents.size(), 2u);
    EXPECT_EQ(adEvents[0].second, "ready");
    EXPECT_NEAR(adEvents[0].first, loadedAt, 1.5f * STEP);
    EXPECT_EQ(adEvents[1].second, "closed");
    EXPECT_GT(homeShownAt, adEvents[1].first);
    EXPECT_NEAR(homeShownAt - adEvents[1].first, 0.2f, 4 * STEP);
}

TEST_F(GameLoaderTest, BarMovesATenthPerSecondRestsAtNinetyAndFinishesFromThere) {
    struct Case {
        float loadSeconds;
        float fillWhenLoaded;
    };
    for (const Case test : {Case{2, 0.2f}, Case{20, 0.9f}}) {
        SCOPED_TRACE(test.loadSeconds);
        TearDown();
        SetUp();
        SceneManager::SetSimulatedLoadSeconds(test.loadSeconds);
        Launch(false);
        RunUntil([] { return Loading() != nullptr; });
        SceneManager::SetSimulatedLoadSeconds(test.loadSeconds);
        std::vector<float> fills;
        RunUntil([&] {
            fills.push_back(Fill());
            return Fill() >= 1;
        }, 40);
        // The first frame above 0.9 is the first of the last tenth.
        size_t last = 1;
        while (last < fills.size() && fills[last] <= 0.9005f) ++last;
        ASSERT_LT(last, fills.size());
        EXPECT_NEAR(fills[last - 1], test.fillWhenLoaded, 0.01f);
        EXPECT_NEAR(fills[last], 0.9f, 0.01f);
        const size_t resting = static_cast<size_t>(std::count(fills.begin(), fills.end(), 0.9f));
        EXPECT_NEAR(resting * STEP, std::max(0.0f, test.loadSeconds - 9), 0.1f);
        const size_t framesToFill = fills.size() - last;
        EXPECT_NEAR(framesToFill * STEP, 1.0f, 3 * STEP);
    }
}

TEST_F(GameLoaderTest, LoadingTextCyclesItsDotsEvery150Milliseconds) {
    Launch(false);
    RunUntil([] { return Loading() && !Loading()->text->text.empty(); });
    std::vector<std::pair<std::string, int>> shown;  // text, frames it stayed
    for (int frame = 0; frame < 100; ++frame) {
        const std::string& now = Loading()->text->text;
        if (shown.empty() || shown.back().first != now)
            shown.push_back({now, 1});
        else
            ++shown.back().second;
        engine->Frame(STEP);
    }
    const std::vector<std::string> cycle{"Loading", "Loading.", "Loading..", "Loading...", "Loading..", "Loading."};
    ASSERT_GE(shown.size(), 12u);
    for (size_t i = 0; i + 1 < shown.size(); ++i) {  // the last one may be cut short
        EXPECT_EQ(shown[i].first, cycle[i % cycle.size()]);
        EXPECT_NEAR(shown[i].second * STEP, 0.15f, STEP + 1e-4f);
    }
}
