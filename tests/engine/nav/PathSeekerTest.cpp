/*
 * Runs path requests through whole engine frames on two floors with a gap between them. StartPath
 * only queues a request; a later Frame searches and invokes the callback, so each test asks first,
 * steps frames, then reads what its lambda stored. The system pointer watches the shared queue and
 * mesh, while the seeker is the asking side.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/PathSeeker.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace eng {
namespace {

class PathSeekerTest : public ::testing::Test {
protected:
    // The floors end at x = -2 and begin again at x = 2, leaving four units with no ground, so no
    // path joins them. The mesh has to be built before a test asks for a path.
    void SetUp() override {
        geometry.AddFloor(-10, -10, -2, 10);
        geometry.AddFloor(2, -10, 10, 10);
        system = &engine.AddSystem<NavSystem>();
        ASSERT_TRUE(system->Build(geometry.vertices, geometry.indices));
        seeker = &GameObject::Create("Bot").AddComponent<PathSeeker>();
    }

    Engine engine;
    test::NavTestGeometry geometry;
    NavSystem* system = nullptr;
    PathSeeker* seeker = nullptr;
};

TEST_F(PathSeekerTest, CallsBackAfterTheFramesUpdatesWithNodesOrAnError) {
    std::vector<NavPath> delivered;
    auto keep = [&](const NavPath& path) { delivered.push_back(path); };
    seeker->StartPath({-8, 0, -8}, {-4, 0, 8}, keep);
    seeker->StartPath({-8, 0, 0}, {8, 0, 0}, keep);  // across the gap
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(seeker->IsDone());

    engine.Frame(0.02f);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_FALSE(delivered[0].error);
    EXPECT_FALSE(delivered[0].nodes.empty());
    EXPECT_TRUE(delivered[1].error);
    EXPECT_STREQ(delivered[1].errorMessage, "destination is unreachable");
    EXPECT_TRUE(seeker->IsDone());
    // The failed request was answered second, so it is the one the seeker remembers.
    EXPECT_TRUE(seeker->lastPath().error);
}

TEST_F(PathSeekerTest, ASeekerDestroyedWhileItsRequestWaitsIsNotCalledBack) {
    int calls = 0;
    seeker->StartPath({-8, 0, -8}, {-4, 0, 8}, [&](const NavPath&) {
        ++calls;
        // Asked from a callback, the next search waits for the next frame; the seeker is gone by then.
        seeker->StartPath({-8, 0, -8}, {-4, 0, 8}, [&](const NavPath&) { ++calls; });
        Destroy(&seeker->gameObject());
    });
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(calls, 1);
    // A count of 1 alone could mean the second request is still waiting; the empty queue shows it
    // was dropped.
    EXPECT_EQ(system->pendingRequests(), 0u);
}

TEST_F(PathSeekerTest, ACrowdAskingAtOnceIsAnsweredOverFramesInTheOrderItAsked) {
    const size_t asked = NavSystem::SEARCHES_PER_FRAME * 2 + 5;
    std::vector<size_t> answered;
    for (size_t i = 0; i < asked; ++i) seeker->StartPath({-8, 0, -8}, {-4, 0, 8}, [&, i](const NavPath&) { answered.push_back(i); });
    // Running totals after each frame. With a limit of 10, 25 requests give 10, 20, 25 and 25, the
    // last frame adding nothing.
    const size_t perFrame[] = {NavSystem::SEARCHES_PER_FRAME, NavSystem::SEARCHES_PER_FRAME * 2, asked, asked};
    for (size_t total : perFrame) {
        engine.Frame(0.02f);
        EXPECT_EQ(answered.size(), total);
    }
    for (size_t i = 0; i < answered.size(); ++i) EXPECT_EQ(answered[i], i);
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_EQ(system->pendingRequests(), 0u);
}

TEST_F(PathSeekerTest, TheMeshComesFromTheGeometrySourceWhenASceneLoadsAndGoesWithIt) {
    // Drops the mesh from SetUp, so the one found after loading can only come from the source.
    system->Clear();
    system->SetGeometrySource([this](std::vector<Vector3>& vertices, std::vector<int>& indices) {
        vertices = geometry.vertices;
        indices = geometry.indices;
    });
    SceneManager::AddScene("Map Test", [](Scene&) {});
    SceneManager::AddScene("Menu", [](Scene&) {});
    SceneManager::LoadScene("Map Test");
    engine.Frame(0.02f);
    ASSERT_TRUE(system->mesh());

    // A source that leaves both lists empty must take the old mesh away, not keep it.
    system->SetGeometrySource([](std::vector<Vector3>&, std::vector<int>&) {});
    SceneManager::LoadScene("Menu");
    engine.Frame(0.02f);
    EXPECT_FALSE(system->mesh());
}

}  // namespace
}  // namespace eng
