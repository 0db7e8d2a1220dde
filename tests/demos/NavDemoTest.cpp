/*
 * Loads the navigation demo with physics and a mesh built from static colliders, lets its agents
 * walk, and checks that they arrive. The mesh is checked first, since without it no agent could
 * find a path.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/nav/NavAgent.h"
#include "content/demos/NavDemo.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/StaticColliderGeometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

TEST(NavDemoTest, AgentsWalkRoundTheObstaclesToTheFirstPoint) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    NavSystem& nav = engine.AddSystem<NavSystem>(NavMeshSettings{}, StaticColliderGeometry());
    RegisterNavDemoScene();
    SceneManager::LoadScene("NavDemo");
    engine.Frame(0.02f);
    ASSERT_TRUE(nav.mesh());

    std::vector<NavAgent*> agents;
    // Looks at root objects only; an agent placed under a parent would be missed and the count of
    // five would fail.
    for (Transform* root : SceneManager::GetActiveScene().rootTransforms())
        if (auto* agent = root->gameObject().GetComponent<NavAgent>()) agents.push_back(agent);
    ASSERT_EQ(agents.size(), 5u);
    // 1200 frames of 1/60 s, or 20 simulated seconds.
    engine.RunFrames(60 * 20, 1.0f / 60);
    for (NavAgent* agent : agents) {
        EXPECT_TRUE(agent->reachedDestination());
        // The margin leaves room for five agents sharing one goal.
        EXPECT_LT(Vector3::Distance(agent->transform().position(), {8, 1, 8}), 2.0f);
    }
}

}  // namespace
}  // namespace eng
