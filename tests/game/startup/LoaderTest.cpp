#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/startup/Loader.h"

using namespace eng;

namespace {

constexpr float STEP = 0.02f;

// The overlay as the content builds it: a Loader with its label, created in a scene that
// may be loaded again.
void AddOverlay(const char* name) {
    GameObject& overlay = GameObject::Create(name);
    Loader& loader = overlay.AddComponent<Loader>();
    loader.loadingText = "Loading";
    loader.text = &GameObject::Create("Label", &overlay.transform()).AddComponent<Text>();
}

struct LoaderTest : ::testing::Test {
    Engine engine;
    float shownAt = -1;

    void SetUp() override {
        SceneManager::AddScene("HomeScene", [](Scene&) { AddOverlay("Overlay"); });
        SceneManager::AddScene("Map Playground", [](Scene&) {});
        SceneManager::sceneLoaded().Add(this, [this](Scene&) { shownAt = Time::time(); });
        SceneManager::LoadScene("HomeScene");
        engine.Frame(STEP);
    }

    // Frames until the overlay hides again; returns the game time it went up.
    float RunLoad(const char* scene) {
        Loader::instance->LoadScene(scene);
        const float start = Time::time();
        EXPECT_TRUE(Loader::instance->gameObject().activeSelf());
        for (int i = 0; i < 500 && Loader::instance->gameObject().activeSelf(); ++i) engine.Frame(STEP);
        return start;
    }

    // How often the label changed over `seconds`.
    int TextChanges(float seconds) {
        int changes = 0;
        std::string last = Loader::instance->text->text;
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            engine.Frame(STEP);
            if (Loader::instance->text->text != last) ++changes, last = Loader::instance->text->text;
        }
        return changes;
    }
};

}  // namespace

TEST_F(LoaderTest, OverlayStartsHiddenAndCoversALoadUntilHalfASecondAfterActivation) {
    ASSERT_TRUE(Loader::instance);
    EXPECT_FALSE(Loader::instance->gameObject().activeSelf());
    const float start = RunLoad("Map Playground");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map Playground");
    // Loaded at once, then the 1 s hold; each wait ends on a frame.
    EXPECT_GE(shownAt - start, 1.0f);
    EXPECT_LT(shownAt - start, 1.0f + 5 * STEP);
    EXPECT_NEAR(Time::time() - shownAt, 0.5f, 3 * STEP);
    EXPECT_FALSE(Loader::instance->gameObject().activeSelf());
}

TEST_F(LoaderTest, OverlayFromAReloadedHomeSceneDestroysItselfAndTheFirstCarriesTheLoad) {
    Loader* first = Loader::instance.get();
    RunLoad("HomeScene");
    engine.Frame(STEP);
    EXPECT_EQ(Loader::instance.get(), first);
    std::vector<Loader*> overlays;
    FindObjectsOfType(overlays, true);
    EXPECT_EQ(overlays.size(), 1u);
    RunLoad("Map Playground");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map Playground");
}

// One animation changes the label every 150 ms; a leftover second one would about double that.
TEST_F(LoaderTest, TwoLoadsInARowLeaveOneTextAnimationThatRunsWhileHidden) {
    Loader::instance->LoadScene("Map Playground");
    engine.RunFrames(4, STEP);
    RunLoad("HomeScene");
    EXPECT_FALSE(Loader::instance->gameObject().activeSelf());
    const int changes = TextChanges(1.8f);  // a step lasts 150 ms rounded up to whole frames
    EXPECT_GE(changes, 10);
    EXPECT_LE(changes, 12);
}

TEST_F(LoaderTest, APausedGameStillLoadsAndLiftsTheOverlay) {
    Time::SetTimeScale(0);
    RunLoad("Map Playground");
    Time::SetTimeScale(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map Playground");
    EXPECT_FALSE(Loader::instance->gameObject().activeSelf());
}
