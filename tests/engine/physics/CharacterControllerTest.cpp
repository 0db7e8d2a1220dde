/*
 * Moves a capsule controller through small physics scenes and checks where it ends up and what it
 * reports. Walk() plays the part of a player script: it steps the world, updates the fall speed
 * from the grounded state the previous Move() left, and moves again. Expected positions come from
 * the capsule's size, 0.5 m in radius and 1 m from centre to foot, plus its skin width. The tests
 * that loop over cases build a fresh engine for each one.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace eng::test {

// Keeps a copy of each hit, so a test can clear the list and then look at a single Move().
class HitRecorder : public Component, public ControllerHitHandler {
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
    std::vector<ControllerColliderHit> hits;
};

class CharacterControllerTest : public PhysicsTest {
protected:
    // Takes the position of the feet; the object's origin is the capsule's centre, 1 m higher plus
    // 0.08 m of clearance for the skin.
    CharacterController& Character(Vector3 feet) {
        GameObject& object = GameObject::Create("Player");
        object.transform().SetPosition(feet + Vector3(0, 1.08f, 0));
        return object.AddComponent<CharacterController>();
    }
    // Walks for `frames` at `speed` m/s along `direction`, with gravity, as a player script does.
    void Walk(CharacterController& c, Vector3 direction, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // On the ground the speed is held at -1 rather than 0, so each move still presses
            // about 2 cm down and finds the floor again. Adding gravity there would build up speed
            // to be released at the next ledge.
            fallSpeed = c.isGrounded() ? -1.0f : fallSpeed - 9.81f * STEP;
            c.Move(direction.normalized() * speed * STEP + Vector3(0, fallSpeed * STEP, 0));
        }
    }
    // Lives across Walk() calls, so a second walk carries on a fall the first one began.
    float fallSpeed = 0;
};

TEST_F(CharacterControllerTest, LandsReportsGroundedAndWalks) {
    Ground();
    auto& c = Character({0, 2, 0});
    EXPECT_FALSE(c.isGrounded());
    // A drop of 2 m takes about 0.64 s, and 60 frames give it 1.2 s.
    Walk(c, Vector3::forward, 0, 60);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_EQ(c.collisionFlags(), COLLISION_FLAGS_BELOW);
    EXPECT_NEAR(c.transform().position().y, 1.0f + c.skinWidth(), 0.02f);
    Walk(c, Vector3::forward, 5, 50);
    EXPECT_NEAR(c.transform().position().z, 5, 0.05f);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(c.velocity().z, 5, 0.05f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallMetAtFortyFiveDegrees) {
    Ground();
    Box({2, 1, 0}, {1, 2, 40}, "Wall");  // face at x = 1.5
    auto& c = Character({0, 0, 0});
    Walk(c, Vector3::zero, 0, 5);
    // Each axis gets 4 * 0.707 = 2.83 m/s. Unblocked, x would reach 2.83, but the wall holds it
    // near 0.92, while z must still cover the full 2.83 m.
    Walk(c, Vector3(1, 0, 1), 4, 50);  // 4 m/s at 45 degrees for 1 s
    const Vector3 p = c.transform().position();
    EXPECT_NEAR(p.x, 1.5f - 0.5f - c.skinWidth(), 0.03f);
    // Along the wall it keeps the tangential part of every step, so z never stalls.
    EXPECT_NEAR(p.z, 4 * std::sqrt(0.5f), 0.01f);
    // Tested as a bit, because the ground may set its own flag in the same move.
    EXPECT_TRUE(c.collisionFlags() & COLLISION_FLAGS_SIDES);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // One height on either side of the 0.3 m step offset.
    for (Case kase : {Case{0.25f, true}, Case{0.35f, false}}) {
        Engine local;
        local.AddSystem<PhysicsWorld>();
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        GameObject& step = GameObject::Create("Step");
        // Centred at half its height so that it stands on the ground; its near edge is at z = 3.
        step.transform().SetPosition({0, kase.stepHeight / 2, 5});
        step.AddComponent<BoxCollider>().SetSize({10, kase.stepHeight, 4});
        GameObject& player = GameObject::Create("Player");
        player.transform().SetPosition({0, 1.08f, 0});
        auto& c = player.AddComponent<CharacterController>();
        EXPECT_FLOAT_EQ(c.stepOffset(), 0.3f);
        float fall = 0;
        // 100 frames at 3 m/s would cover 6 m, enough to get well onto the step if nothing holds
        // the capsule back.
        for (int i = 0; i < 100; ++i) {
            local.Frame(STEP);
            fall = c.isGrounded() ? -1.0f : fall - 9.81f * STEP;
            c.Move(Vector3(0, fall * STEP, 3 * STEP));
        }
        const Vector3 p = player.transform().position();
        if (kase.climbs) {
            EXPECT_GT(p.z, 4.5f) << kase.stepHeight;
            EXPECT_NEAR(p.y, kase.stepHeight + 1.08f, 0.03f);
        } else {
            EXPECT_LT(p.z, 3 - 0.4f) << kase.stepHeight;  // held at the edge by the rounded bottom
            EXPECT_NEAR(p.y, 1.08f, 0.03f);
        }
    }
}

TEST_F(CharacterControllerTest, StopsAtASlopeSteeperThanTheLimitAndWalksUpAGentleOne) {
    for (float degrees : {30.0f, 60.0f}) {
        Engine local;
        local.AddSystem<PhysicsWorld>();
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        // A ramp rising along +z from z = 3.
        GameObject& ramp = GameObject::Create("Ramp");
        const float angle = degrees * 3.14159265f / 180.0f;
        ramp.transform().SetEulerAngles({-degrees, 0, 0});
        // Places the centre so that the lower edge of the top face lies at y = 0, z = 3: 5 m up
        // the slope from there, then 0.5 m down into the box. At 30 degrees that gives y = 2.5 -
        // 0.43 = 2.07 and z = 3 + 4.33 + 0.25 = 7.58.
        ramp.transform().SetPosition({0, std::sin(angle) * 5 - std::cos(angle) * 0.5f, 3 + std::cos(angle) * 5 + std::sin(angle) * 0.5f});
        ramp.AddComponent<BoxCollider>().SetSize({10, 1, 10});
        GameObject& player = GameObject::Create("Player");
        player.transform().SetPosition({0, 1.08f, 0});
        auto& c = player.AddComponent<CharacterController>();
        float fall = 0;
        for (int i = 0; i < 150; ++i) {
            local.Frame(STEP);
            fall = c.isGrounded() ? -1.0f : fall - 9.81f * STEP;
            c.Move(Vector3(0, fall * STEP, 3 * STEP));
        }
        // Height gained over the start, so 0 means still on the flat ground.
        const float height = player.transform().position().y - 1.08f;
        if (degrees < 45) {
            EXPECT_GT(height, 1.5f) << degrees;
        } else {
            EXPECT_LT(height, 0.1f) << degrees;
            EXPECT_LT(player.transform().position().z, 3.2f);
        }
    }
}

TEST_F(CharacterControllerTest, ReportsEachTouchedColliderOncePerMove) {
    auto& ground = Ground();
    auto& wall = Box({0, 1, 1.55f}, {4, 2, 0.1f}, "Wall");
    auto& c = Character({0, 0, 0});
    auto& recorder = c.gameObject().AddComponent<HitRecorder>();
    Walk(c, Vector3::zero, 0, 5);
    // Settling has already reported the ground; only the next move should count.
    recorder.hits.clear();
    // One move that goes down and forward, so it meets the floor and the wall together.
    c.Move({0, -0.05f, 1});
    ASSERT_EQ(recorder.hits.size(), 2u);
    bool sawWall = false, sawGround = false;
    for (const ControllerColliderHit& hit : recorder.hits) {
        EXPECT_EQ(hit.controller, &c);
        sawWall = sawWall || hit.collider == &wall;
        sawGround = sawGround || hit.collider == &ground;
        if (hit.collider == &wall) {
            EXPECT_EQ(hit.normal, Vector3::back);
            EXPECT_NEAR(hit.point.z, 1.5f, 0.01f);
            // The direction is that of the part of the move that met the wall, without the
            // downward share.
            EXPECT_EQ(hit.moveDirection, Vector3::forward);
            // The distance covered before contact, about 0.92 m, not the 1 m asked for.
            EXPECT_NEAR(hit.moveLength, 1.5f - 0.5f - c.skinWidth(), 0.01f);
        }
    }
    EXPECT_TRUE(sawWall && sawGround);
}

TEST_F(CharacterControllerTest, CapsuleIsARealColliderAndPicksUpTeleports) {
    Ground();
    auto& c = Character({0, 0, 0});
    c.gameObject().SetLayer(8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &c);
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward, Physics::INFINITE, ~LayerMask::GetMask({8, 0})));

    c.transform().SetPosition({10, 1.08f, 0});
    // No step runs after the teleport, so the query itself must see the new position.
    ASSERT_TRUE(Physics::Raycast({10, 1, -5}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &c);
    // The move has to start from the teleported place, not from where the last one ended.
    c.Move({0, -0.1f, 0});
    EXPECT_NEAR(c.transform().position().x, 10, 1e-4f);
    EXPECT_TRUE(c.isGrounded());

    LogCapture log;
    c.Move({std::numeric_limits<float>::infinity(), 0, 0});
    // An infinite motion is logged and dropped whole; applying it would ruin the position for
    // good.
    EXPECT_TRUE(log.Contains("not a finite motion"));
    EXPECT_NEAR(c.transform().position().x, 10, 1e-4f);

    // The capsule then spans roughly y 0.08 to 1.08, so a ray at 1.3, which would have hit the 2 m
    // capsule, passes over it.
    c.SetHeight(1);  // crouch: the capsule shrinks at once
    c.SetCenter({0, -0.5f, 0});
    EXPECT_FALSE(Physics::Raycast({10, 1.3f, -5}, Vector3::forward));
}

TEST_F(CharacterControllerTest, BodiesLandOnTheControllerAndTriggersSeeIt) {
    Ground();
    auto& c = Character({0, 0, 0});
    auto& crate = Box({0, 4, 0}, Vector3::one * 0.5f, "Crate");
    WithBody(crate);
    auto& zone = Box({5, 1, 0}, {2, 2, 2}, "Zone");
    zone.SetIsTrigger(true);
    Step(100);
    // The capsule's top is at 1.08 + 1 = 2.08, and the crate's centre rests half its 0.5 m size
    // above that.
    EXPECT_NEAR(crate.transform().position().y, 2.08f + 0.25f, 0.05f);
    EXPECT_TRUE(Physics::CheckSphere({5, 1, 0}, 0.1f));
    Walk(c, Vector3::right, 5, 20);
    EXPECT_NEAR(c.transform().position().x, 2, 0.05f);  // walks through the trigger's edge: triggers never block
}

}  // namespace eng::test
