/*
 * Exercises scene loading: lookup by name and index, replacement of the active scene, asynchronous
 * progress and failed loads. The fixture registers two scenes whose builders each create one
 * object with a Recorder, so the shared journal shows which objects woke and which were destroyed.
 * A load is requested first and looked at only after at least one Frame has run.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace eng;

namespace {

// Members are destroyed in reverse order, so the engine goes before the journal that its
// components write to. The scene builders capture the fixture and run when their scene is loaded,
// not when it is added.
struct SceneFixture : ::testing::Test {
    Journal journal;  // outlives the engine, which calls OnDisable at shutdown
    Engine engine;
    void SetUp() override {
        SceneManager::AddScene("First", [this](Scene&) { GameObject::Create("a").AddComponent<Recorder>(journal, "a"); });
        SceneManager::AddScene("Second", [this](Scene&) { GameObject::Create("b").AddComponent<Recorder>(journal, "b"); });
    }
};

}  // namespace

TEST_F(SceneFixture, ScenesHaveIndexesInListOrder) {
    EXPECT_EQ(SceneManager::GetBuildIndex("Second"), 1);
    EXPECT_EQ(SceneManager::GetSceneName(0), "First");
    EXPECT_EQ(SceneManager::GetBuildIndex("Nope"), -1);
}

TEST_F(SceneFixture, SingleLoadReplacesEverythingButSurvivors) {
    SceneManager::LoadScene("First");
    engine.Frame(0.02f);
    GameObject& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Recorder>(journal, "keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // Index 1 is "Second", the scene added second in SetUp.
    SceneManager::LoadScene(1);
    engine.Frame(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_TRUE(journal.Has("a.OnDestroy"));
    EXPECT_FALSE(journal.Has("keeper.OnDestroy"));
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(SceneFixture, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::SetSimulatedLoadSeconds(1.0f);
    auto op = SceneManager::LoadSceneAsync("Second");
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.Add([&](AsyncOperation&) { completed = true; });

    engine.Frame(0.1f);  // the request's own frame does not count
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    engine.RunFrames(5, 0.1f);
    // Five frames of 0.1 s are half of the simulated second, and loading fills only the first 0.9
    // of the progress: 0.5 * 0.9 = 0.45.
    EXPECT_NEAR(op->progress(), 0.45f, 1e-4f);
    // By now 2.5 s have passed, so only the activation flag holds the load back.
    engine.RunFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(journal.Has("b.Awake"));

    op->allowSceneActivation = true;
    engine.Frame(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(journal.Has("b.Awake"));
}

TEST_F(SceneFixture, TimeNeverResetsOnALoad) {
    engine.RunFrames(10, 0.1f);
    SceneManager::LoadScene("First");
    engine.Frame(0.1f);
    // Ten frames before the load and one with it: 11 * 0.1 = 1.1.
    EXPECT_NEAR(Time::time(), 1.1f, 1e-4f);
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorNotACrash) {
    LogCapture capture;
    SceneManager::LoadScene("Nowhere");
    engine.Frame(0.02f);
    EXPECT_TRUE(capture.Contains("Nowhere"));
    // "Untitled" is the active scene's name before anything has been loaded.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(SceneFixture, FailedPreparationKeepsTheActiveSceneAndFailsTheLoad) {
    bool ready = false;
    // Preparation returns the builder and may throw. It runs before the old scene is torn down,
    // which is why a failure can leave "First" and its objects untouched.
    SceneManager::AddPreparedScene("Prepared", [&]() -> SceneBuilder {
        if (!ready) throw std::runtime_error("layout.json: /walls/0: broken");
        return [](Scene&) { GameObject::Create("built"); };
    });
    SceneManager::LoadScene("First");
    engine.Frame(0.02f);
    LogCapture capture;

    SceneManager::LoadScene("Prepared");
    engine.Frame(0.02f);
    auto op = SceneManager::LoadSceneAsync("Prepared");
    engine.RunFrames(2, 0.02f);
    EXPECT_TRUE(capture.Contains("Scene 'Prepared' not loaded: layout.json: /walls/0: broken"));
    // A failed load still counts as done, so code that waits on isDone does not wait forever;
    // failed tells the two outcomes apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_FALSE(journal.Has("a.OnDestroy"));

    // An earlier failure is not remembered: the same scene loads once its preparation succeeds.
    ready = true;
    SceneManager::LoadScene("Prepared");
    engine.Frame(0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Prepared");
    EXPECT_NE(GameObject::Find("built"), nullptr);
}
