/*
 * Drives agents through whole engine frames and checks where they plan, how they walk and when
 * they stop. The fixture builds one mesh from a floor and a block; a test then places an agent,
 * sets a destination and steps the engine while reading the agent's path and transform. The side
 * of the block a path takes is the signal the replanning tests read. The last test leaves the
 * fixture aside: it builds its mesh from colliders and lets a rigid body carry the agent.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/StaticColliderGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace eng {
namespace {

constexpr float STEP = 0.02f;

// A floor with a block that leaves a short northern and a long southern way round it.
class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::NavTestGeometry geometry;
        geometry.AddFloor(-10, -10, 10, 10);
        // The block covers x -6 to 6 and z -4 to 6, so from z = 3 its northern edge is 3 m away
        // and its southern one 7 m. That gap makes north the cheaper way.
        geometry.AddBox({-6, 0, -4}, {6, 2, 6});
        system = &engine.AddSystem<NavSystem>();
        ASSERT_TRUE(system->Build(geometry.vertices, geometry.indices));
    }

    NavAgent& MakeAgent(Vector3 position) {
        GameObject& go = GameObject::Create("Agent");
        go.transform().SetPosition(position);
        // The start yaw is not zero, so the rotation check also catches an agent that resets its
        // rotation.
        go.transform().SetRotation(Quaternion::Euler({0, 30, 0}));
        return go.AddComponent<NavAgent>();
    }

    // Runs fixed steps until the agent arrives or `seconds` pass; returns the seconds taken.
    float RunUntilArrived(NavAgent& agent, float seconds) {
        // Time is the sum of the steps run, 0 if the agent has already arrived. A timeout also
        // returns a number, so callers must check reachedDestination() themselves.
        float t = 0;
        for (; t < seconds && !agent.reachedDestination(); t += STEP) engine.Frame(STEP);
        return t;
    }

    // The northern face is at z = 6 and the tests' ends lie south of it, so a corner beyond 6
    // means the northern corridor. An empty path gives false.
    static bool GoesNorth(const NavAgent& agent) {
        for (Vector3 c : agent.path().corners)
            if (c.z > 6) return true;
        return false;
    }

    Engine engine;
    NavSystem* system = nullptr;
};

TEST_F(NavAgentTest, PlansAtOnceAndWalksRoundTheBlockWithoutTurning) {
    NavAgent& agent = MakeAgent({-8, 0, 3});
    const Quaternion rotation = agent.transform().rotation();
    agent.maxSpeed = 4;
    agent.SetDestination({8, 0, 3});
    ASSERT_TRUE(agent.hasPath());
    EXPECT_TRUE(GoesNorth(agent));
    const float length = agent.path().Length();
    // The ends are 16 m apart in a straight line through the block, so a real way round must be
    // longer.
    EXPECT_GT(length, 16.0f);

    engine.Frame(STEP);
    EXPECT_GT(agent.desiredVelocity().magnitude(), 0.0f);
    // For a 20 m path at 4 m/s the limit below is 5 + 1.5 = 6.5 s.
    const float seconds = RunUntilArrived(agent, 20);
    ASSERT_TRUE(agent.reachedDestination());
    EXPECT_LT(seconds, length / agent.maxSpeed + 1.5f);  // cruising at full speed, braking only at the end
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {8, 0, 3}), 0, 0.25f);
    EXPECT_EQ(agent.transform().rotation(), rotation);
    for (int i = 0; i < 10; ++i) engine.Frame(STEP);
    EXPECT_LT(agent.velocity().magnitude(), 1e-3f);  // stays put once there
}

// The southern face at z = -4 is 0.5 m from the destination, the side faces 6 m and the northern
// one 9.5 m, so the snap has one clear answer.
TEST_F(NavAgentTest, ADestinationOffTheMeshIsSnappedToTheNearestPoint) {
    NavAgent& agent = MakeAgent({-8, 0, -8});
    agent.SetDestination({0, 0, -3.5f});  // inside the block, half a metre from its southern face
    ASSERT_TRUE(agent.hasPath());
    RunUntilArrived(agent, 20);
    ASSERT_TRUE(agent.reachedDestination());
    const Vector3 end = agent.transform().position();
    EXPECT_NEAR(end.x, 0, 0.3f);
    EXPECT_NEAR(end.z, -4.5f, 0.4f);  // the face plus the agent radius
}

TEST_F(NavAgentTest, ANewDestinationIsPlannedAtOnce) {
    NavAgent& agent = MakeAgent({-8, 0, 3});
    agent.SetDestination({8, 0, 3});
    for (int i = 0; i < 10; ++i) engine.Frame(STEP);
    agent.SetDestination({-8, 0, -8});
    // No frame runs after the second SetDestination(), so the call itself must have replaced the
    // path.
    ASSERT_TRUE(agent.hasPath());
    EXPECT_NEAR(Vector3::Distance(agent.path().corners.back(), {-8, 0, -8}), 0, 0.2f);
    EXPECT_FALSE(GoesNorth(agent));
}

TEST_F(NavAgentTest, ReplanningOnItsIntervalPicksUpNewPenalties) {
    NavAgent& agent = MakeAgent({-8, 0, 3});
    agent.repathInterval = 0.5f;
    agent.SetDestination({8, 0, 3});
    ASSERT_TRUE(GoesNorth(agent));
    // Nodes at the two ends count against both routes alike; those in the corridor weigh on the
    // northern one only and tip the choice.
    for (NavNode node : agent.path().nodes) system->mesh()->AddPenalty(node, 10'000);

    engine.Frame(STEP);
    EXPECT_TRUE(GoesNorth(agent));  // not yet
    // About 25 frames, which together with the one above pass the 0.5 s interval.
    for (float t = 0; t < 0.5f; t += STEP) engine.Frame(STEP);
    EXPECT_FALSE(GoesNorth(agent));
}

TEST_F(NavAgentTest, StoppedOrImmobileAgentsHoldTheirPlace) {
    NavAgent& agent = MakeAgent({-8, 0, 3});
    agent.SetDestination({8, 0, 3});
    agent.canMove = false;
    for (int i = 0; i < 20; ++i) engine.Frame(STEP);
    EXPECT_EQ(agent.transform().position(), Vector3(-8, 0, 3));
    EXPECT_GT(agent.desiredVelocity().magnitude(), 0.0f);  // it still knows where it would go

    agent.canMove = true;
    for (int i = 0; i < 40; ++i) engine.Frame(STEP);
    agent.isStopped = true;
    // 1.2 s is left for braking before the position is taken; the exact comparison below then
    // allows no drift at all.
    for (int i = 0; i < 60; ++i) engine.Frame(STEP);
    const Vector3 held = agent.transform().position();
    engine.Frame(STEP);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavAgentTest, WithoutAMeshTheDestinationWaitsForOne) {
    system->Clear();
    NavAgent& agent = MakeAgent({-8, 0, 3});
    agent.SetDestination({8, 0, 3});
    EXPECT_FALSE(agent.hasPath());
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, 10, 10);
    ASSERT_TRUE(system->Build(geometry.vertices, geometry.indices));
    // SetDestination() is not called again: the agent kept its destination and plans it in the
    // first frame that has a mesh.
    engine.Frame(STEP);
    EXPECT_TRUE(agent.hasPath());
}

// The game's set-up: the mesh comes from the physics world's static colliders and the agent
// drives a dynamic capsule that gravity keeps on the floor.
TEST(NavAgentBodyTest, DrivesARigidBodyAndLeavesItsFallToGravity) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    NavSystem& system = engine.AddSystem<NavSystem>(NavMeshSettings{}, StaticColliderGeometry());
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, 1, 2});
    // The wall spans z -6 to 10 and so meets the floor's northern edge, which leaves only the
    // southern end open.
    wall.AddComponent<BoxCollider>().SetSize({1, 2, 16});
    // Called by hand because no scene is loaded here. The colliders must exist before it, and the
    // mesh before the agent plans.
    system.SceneLoaded(SceneManager::GetActiveScene());
    ASSERT_TRUE(system.mesh());

    GameObject& bot = GameObject::Create("Bot");
    bot.transform().SetPosition({-5, 2, 5});  // dropped from above the floor
    CapsuleCollider& capsule = bot.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    Rigidbody& body = bot.AddComponent<Rigidbody>();
    body.SetConstraints(16 | 32 | 64);
    NavAgent& agent = bot.AddComponent<NavAgent>();
    agent.SetDestination({5, 0, 5});
    ASSERT_TRUE(agent.hasPath());

    float lowestFallSpeed = 0;
    for (float t = 0; t < 20 && !agent.reachedDestination(); t += STEP) {
        engine.Frame(STEP);
        lowestFallSpeed = std::min(lowestFallSpeed, body.velocity().y);
    }
    // A free drop of 2 m ends near sqrt(2 * 9.81 * 2) = 6.3 m/s, so this fails if steering
    // overwrites the vertical speed.
    EXPECT_LT(lowestFallSpeed, -2.0f);  // it fell while being steered
    ASSERT_TRUE(agent.reachedDestination());
    const Vector3 end = bot.transform().position();
    EXPECT_NEAR(end.x, 5, 0.35f);
    EXPECT_NEAR(end.z, 5, 0.35f);
    EXPECT_NEAR(end.y, 0, 0.1f);
}

}  // namespace
}  // namespace eng
