/*
 * Drives rigid bodies through the fixture's physics world and compares poses and velocities with
 * figures worked out by hand. A typical test adds a collider, attaches a body to it, writes a
 * velocity, force or setting, and advances with Step before reading the result back from the
 * transform or the body. Timing matters: a moved transform shows in raycasts straight away, while
 * a force shows in the velocity after a step. Many expected numbers are built from STEP, the 0.02
 * s physics step.
 */
#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace eng::test {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderStandardGravityAndRestsOnTheGround) {
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Ground();
    auto& box = Box({0, 20, 0}, Vector3::one);
    Rigidbody& body = WithBody(box);
    EXPECT_FLOAT_EQ(body.mass(), 1);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 50);

    Step(50);  // one second of free fall: semi-implicit Euler at 0.02 s
    // Velocity is updated before position, so step n falls n * g * STEP * STEP and the sum over 50
    // steps is 50 * 51 / 2 = 1275 such parts. That makes 5.003 m, against 4.905 m from the
    // continuous formula, a gap far wider than the tolerance.
    const float expectedDrop = 9.81f * STEP * STEP * 50 * 51 / 2;
    EXPECT_NEAR(box.transform().position().y, 20 - expectedDrop, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-4f);

    Step(250);
    // Half the box's height, so it rests with its underside at y = 0.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(body.velocity().magnitude(), 0.05f);
}

TEST_F(RigidbodyTest, JumpAtNineMetresPerSecondPeaksAfterAboutPointNineSeconds) {
    auto& ball = Sphere({0, 0, 0}, 0.5f);
    Rigidbody& body = WithBody(ball);
    body.SetVelocity({0, 9, 0});
    int steps = 0;
    // The cap of 200 steps ends the loop if gravity never turns the ball round. Normally it takes
    // 46 steps: each removes 0.1962 m/s from 9.
    while (body.velocity().y > 0 && steps < 200) {
        Step();
        ++steps;
    }
    // The rise can end only on a whole step, hence a tolerance of one step around 0.917 s.
    EXPECT_NEAR(steps * STEP, 9 / 9.81f, STEP);
    EXPECT_NEAR(ball.transform().position().y, 81 / (2 * 9.81f), 0.1f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for 10 units on a 2 kg body
    };
    // With 2 kg and a 0.02 s step the speeds are 0.1, 0.2, 5 and 10: the first two modes scale
    // with the step, and Force and Impulse divide by mass.
    const Case cases[] = {{ForceMode::Force, 10 / 2.0f * STEP},
                          {ForceMode::Acceleration, 10 * STEP},
                          {ForceMode::Impulse, 10 / 2.0f},
                          {ForceMode::VelocityChange, 10}};
    float x = 0;
    for (const Case& c : cases) {
        // Each ball starts ten units further along x, clear of the one before it.
        auto& ball = Sphere({x += 10, 0, 0}, 0.5f);
        Rigidbody& body = WithBody(ball);
        body.SetUseGravity(false);
        body.SetMass(2);
        body.AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        Destroy(&ball.gameObject());
    }
}

TEST_F(RigidbodyTest, TorqueModesAndTheAngularSpeedLimit) {
    auto& ball = Sphere({0, 0, 0}, 0.5f);
    Rigidbody& body = WithBody(ball);
    body.SetUseGravity(false);
    // Any angular drag would eat into the spin during the step and blur the exact values checked
    // below.
    body.SetAngularDrag(0);
    body.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body.angularVelocity().y, 3, 1e-4f);
    body.AddRelativeTorque({0, 1, 0}, ForceMode::Acceleration);
    Step();
    // An acceleration of 1 over one step adds 0.02, giving 3.02.
    EXPECT_NEAR(body.angularVelocity().y, 3 + STEP, 1e-3f);

    body.SetAngularVelocity({0, 500, 0});
    Step();
    // The 500 asked for is cut to the default limit of 50.
    EXPECT_NEAR(body.angularVelocity().magnitude(), 50, 1e-3f);
    // A limit of zero must stop the spin before it turns the body, so the rotation is compared as
    // well as the velocity.
    body.SetMaxAngularVelocity(0);
    body.SetAngularVelocity({0, 5, 0});
    const Quaternion before = ball.transform().rotation();
    Step();
    EXPECT_EQ(body.angularVelocity(), Vector3::zero);
    EXPECT_TRUE(ball.transform().rotation() == before);
}

TEST_F(RigidbodyTest, DragScalesVelocityEachStepAndALargeDragStopsAtOnce) {
    auto& ball = Sphere({0, 0, 0}, 0.5f);
    Rigidbody& body = WithBody(ball);
    body.SetUseGravity(false);
    body.SetDrag(5);
    body.SetVelocity({10, 0, 0});
    Step();
    // One step keeps 1 - 5 * 0.02 = 0.9 of the speed, so 10 becomes 9.
    EXPECT_NEAR(body.velocity().x, 10 * (1 - 5 * STEP), 1e-4f);
    // Here 150 * 0.02 = 3, and the plain factor 1 - 3 = -2 would throw the body backwards. The
    // factor has to stop at zero, which is why the result is compared exactly.
    body.SetDrag(150);
    Step();
    EXPECT_EQ(body.velocity(), Vector3::zero);
}

TEST_F(RigidbodyTest, ConstraintBitsFreezeWhatTheySay) {
    // 42 is 32 + 8 + 2, three separate bits. The number itself is passed below, so the flag values
    // must not change.
    EXPECT_EQ(FREEZE_POSITION_X | FREEZE_POSITION_Z | FREEZE_ROTATION_Y, 42u);
    auto& box = Box({0, 5, 0}, Vector3::one);
    Rigidbody& body = WithBody(box);
    body.SetConstraints(42);
    // Set after the constraints, with speed on frozen and free axes alike, so the frozen parts
    // must be cancelled and not merely left at zero.
    body.SetVelocity({3, 0, 4});
    body.SetAngularVelocity({1, 2, 1});
    Step(10);
    const Vector3 p = box.transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);
    EXPECT_LT(p.y, 5);  // y is free: gravity acts
    EXPECT_NEAR(body.angularVelocity().y, 0, 1e-5f);
    // The x spin is free and starts at 1; it may lose a little to drag but must not be frozen
    // along with y.
    EXPECT_GT(std::fabs(body.angularVelocity().x), 0.5f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    auto& ball = Sphere({0, 0, 0}, 0.5f);
    Rigidbody& body = WithBody(ball);
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    Step();
    ball.transform().SetPosition({50, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({50, 5, 0}, Vector3::down, hit));  // queries see it at once
    EXPECT_EQ(hit.collider, &ball);
    Step();
    // One step at 1 m/s from the new place gives 50.02. A body still simulated from its old place
    // would end near zero.
    EXPECT_NEAR(ball.transform().position().x, 50 + STEP, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    auto& pusher = Box({0, 0.5f, 0}, Vector3::one, "Pusher");
    Rigidbody& kinematic = WithBody(pusher);
    kinematic.SetIsKinematic(true);
    Ground();
    // The crate spans x = 0.8 to 1.6 and the pusher's face is at 0.5, so they start apart. The
    // crate also starts 0.1 above the ground, and the five steps below let it settle.
    auto& crate = Box({1.2f, 0.5f, 0}, Vector3::one * 0.8f, "Crate");
    WithBody(crate);
    Step(5);
    for (int i = 0; i < 50; ++i) {
        // Moving 0.04 a step is 2 m/s, and 50 steps carry the pusher from 0 to 2.
        pusher.transform().SetPosition(pusher.transform().position() + Vector3(0.04f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);  // no gravity on kinematic bodies
    // The pusher's face ends at 2.5 and the crate is 0.4 deep from its centre, so a pushed crate
    // sits near 2.9 or beyond; 2.45 is a loose lower bound.
    EXPECT_GT(crate.transform().position().x, 2.0f + 0.45f);
}

TEST_F(RigidbodyTest, DeactivatingRemovesTheBodyAndReactivatingRestoresIt) {
    auto& box = Box({0, 0, 0}, Vector3::one);
    Rigidbody& body = WithBody(box);
    body.SetUseGravity(false);
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down));
    // Writing to a body that is out of the world must be harmless and must not bring it back.
    body.SetVelocity({0, 0, 0});
    Step(5);
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down));
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyWithAVolumeWeightedCentreOfMass) {
    GameObject& root = GameObject::Create("Root");
    auto& a = root.AddComponent<BoxCollider>();
    a.SetCenter({-1, 0, 0});
    GameObject& child = GameObject::Create("Child", &root.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    child.AddComponent<BoxCollider>();
    // Added last, so the body has to pick up colliders that already exist, on its own object and
    // on the child.
    Rigidbody& body = root.AddComponent<Rigidbody>();
    EXPECT_EQ(a.attachedRigidbody(), &body);
    EXPECT_EQ(child.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
    // Two equal unit boxes at x = -1 and x = 1 balance at zero.
    EXPECT_EQ(body.centerOfMass(), Vector3::zero);
    const Vector3 inertia = body.inertiaTensor();
    body.SetCenterOfMass({0.5f, 0, 0});
    EXPECT_EQ(body.inertiaTensor(), inertia);  // kept when the centre moves
    // The root stands at the origin unrotated, so local and world centres agree.
    EXPECT_EQ(body.worldCenterOfMass(), Vector3(0.5f, 0, 0));
}

TEST_F(RigidbodyTest, EveryWriteWakesASleepingBody) {
    Ground();
    auto& box = Box({0, 0.5f, 0}, Vector3::one);
    Rigidbody& body = WithBody(box);
    const std::function<void()> writes[] = {
        [&] { body.AddForce({0, 1, 0}); },
        [&] { body.AddTorque({0, 1, 0}, ForceMode::Impulse); },
        [&] { body.SetVelocity({0, 0.1f, 0}); },
        [&] { body.SetAngularVelocity({0, 0.1f, 0}); },
        [&] { body.SetConstraints(FREEZE_ROTATION_X); },
        [&] {
            // Switching to kinematic and back leaves the settings as they were, yet it still
            // counts as a write.
            body.SetIsKinematic(true);
            body.SetIsKinematic(false);
        },
    };
    int index = 0;
    for (const auto& write : writes) {
        // Four seconds at rest put the body back to sleep after the previous write, so each case
        // starts from a sleeping body.
        Step(200);
        ASSERT_TRUE(body.IsSleeping()) << index;
        write();
        EXPECT_FALSE(body.IsSleeping()) << index++;
    }
}

TEST_F(RigidbodyTest, MovingAParentCarriesItsKinematicChildAtOnce) {
    GameObject& carrier = GameObject::Create("Carrier");
    GameObject& lift = GameObject::Create("Lift", &carrier.transform());
    lift.AddComponent<BoxCollider>();
    lift.AddComponent<Rigidbody>().SetIsKinematic(true);
    Step();
    // No step follows before the raycast, so the move has to reach the child's collider through
    // the parent. The unit box is then centred at 10, with its top at 10.5.
    carrier.transform().SetPosition({0, 10, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 10.5f);
}

TEST_F(RigidbodyTest, ChildCollidersMovedRelativeToTheirBodyAreRefitted) {
    // Runs with a single child collider and with two, so that a shape standing alone and a shape
    // among several are both refitted.
    for (int children : {1, 2}) {
        GameObject& root = GameObject::Create("Root");
        // Puts the two roots at x = 10 and x = 20, so the second ray cannot meet the first body.
        root.transform().SetPosition({float(children) * 10, 0, 0});
        root.AddComponent<Rigidbody>().SetUseGravity(false);
        std::vector<Transform*> parts;
        for (int i = 0; i < children; ++i) {
            GameObject& part = GameObject::Create("Part", &root.transform());
            part.transform().SetLocalPosition({0, 0, float(i) * 3});
            part.AddComponent<BoxCollider>();
            parts.push_back(&part.transform());
        }
        Step();
        parts[0]->SetLocalPosition({0, 4, 0});
        Step();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({float(children) * 10, 10, 0}, Vector3::down, hit)) << children;
        // The part's centre is raised to 4 and half its height is 0.5. A stale shape would answer
        // 0.5 instead.
        EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f) << children;
        root.transform().SetPosition({float(children) * 10, 20, 0});  // carried along, not refitted
        ASSERT_TRUE(Physics::Raycast({float(children) * 10, 30, 0}, Vector3::down, hit));
        // The root rises by 20 and the part keeps its offset of 4, so the top is at 24.5 with no
        // step taken.
        EXPECT_NEAR(hit.point.y, 24.5f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, ABodyUnderAMovingBodyKeepsItsOwnMotion) {
    // The wheel registers before its hull, so the hull's write-back drags it each step unless the
    // wheel is written again.
    GameObject& hull = GameObject::Create("Hull");
    GameObject& wheel = GameObject::Create("Wheel", &hull.transform());
    wheel.transform().SetLocalPosition({0, -2, 0});
    wheel.AddComponent<SphereCollider>();
    Rigidbody& wheelBody = wheel.AddComponent<Rigidbody>();
    wheelBody.SetUseGravity(false);
    hull.AddComponent<BoxCollider>();
    Rigidbody& hullBody = hull.AddComponent<Rigidbody>();
    hullBody.SetUseGravity(false);
    hullBody.SetVelocity({5, 0, 0});
    Step(50);
    EXPECT_NEAR(hull.transform().position().x, 5, 1e-3f);
    // The hull travels 5 * 0.02 * 50 = 5 units. A wheel that merely followed its parent would end
    // at 5 too, but its own velocity is zero, so it must stay at 0.
    EXPECT_NEAR(wheel.transform().position().x, 0, 1e-3f);
    // Checks the simulated body as well as the transform, as the two could drift apart.
    EXPECT_NEAR(wheelBody.worldCenterOfMass().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameResults) {
    // Each call builds its own engine and world, so nothing carries over from the first run to the
    // second.
    auto run = [] {
        Engine engine;
        engine.AddSystem<PhysicsWorld>();
        GameObject& ground = GameObject::Create("Ground");
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        std::vector<Transform*> bodies;
        for (int i = 0; i < 20; ++i) {
            GameObject& box = GameObject::Create("Box");
            // Small offsets and varied tilts make the boxes topple and knock into each other,
            // where any difference in processing order would spread.
            box.transform().SetPosition({0.3f * float(i % 3), 1.0f + 1.1f * float(i), 0.2f * float(i % 2)});
            box.transform().SetEulerAngles({float(i * 7), float(i * 13), 0});
            box.AddComponent<BoxCollider>();
            box.AddComponent<Rigidbody>();
            bodies.push_back(&box.transform());
        }
        engine.RunFrames(200, STEP);
        std::vector<float> pose;
        for (Transform* t : bodies) pose.insert(pose.end(), {t->position().x, t->position().y, t->rotation().w});
        return pose;
    };
    // Compares the floats exactly, with no tolerance: the two runs must match in every value
    // sampled.
    EXPECT_EQ(run(), run());
}

// A car dropped from a height reaches tens of metres per step; it must still meet the ground.
TEST_F(RigidbodyTest, AFastBodyDoesNotPassThroughThinGround) {
    // Centred 0.1 below zero and 0.2 thick, so its top is at y = 0 and any box centre above zero
    // has stayed on the upper side.
    Box({0, -0.1f, 0}, {20, 0.2f, 20}, "Slab");
    auto& box = Box({0, 20, 0}, {1, 0.5f, 1});
    Rigidbody& body = WithBody(box);
    body.SetVelocity({0, -400, 0});  // 8 m a step, forty times the slab's thickness
    Step(100);
    EXPECT_GT(box.transform().position().y, 0);
    EXPECT_LT(body.velocity().magnitude(), 1);
}

TEST_F(RigidbodyTest, NonFiniteValuesAreRefusedWithOneWarning) {
    LogCapture log;
    Ground();
    auto& box = Box({0, 0.5f, 0}, Vector3::one, "Crate");
    Rigidbody& body = WithBody(box);
    Step(20);
    const float nan = std::nanf("");
    // One bad component is enough, so a check has to look at all of them.
    const Vector3 bad{nan, 0, 0};
    const std::function<void()> writes[] = {
        [&] { body.SetVelocity(bad); },
        [&] { body.SetAngularVelocity({0, INFINITY, 0}); },
        [&] { body.AddForce(bad); },
        [&] { body.AddRelativeForce(bad, ForceMode::Impulse); },
        [&] { body.AddForceAtPosition(Vector3::up, bad); },
        [&] { body.AddTorque(bad); },
        [&] { body.SetMass(nan); },
        [&] { body.SetCenterOfMass(bad); },
        [&] { body.SetInertiaTensor(bad); },
        [&] { body.MovePosition(bad); },
        [&] { body.MoveRotation({nan, 0, 0, 1}); },
    };
    for (const auto& write : writes) {
        write();
        // A bad value may show in the pose only once the world has stepped, so each write is
        // followed by a step before the pose is read.
        Step();
        const Vector3 at = box.transform().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        ASSERT_TRUE(std::isfinite(body.velocity().x));
    }
    // The crate still rests where it settled, so none of the refused values, nor any part of them,
    // was applied.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(body.mass(), 1);
    // Eleven refused writes on one body add up to a single warning, which keeps a fault repeated
    // each frame from flooding the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Crate"));
}


// Pooled bodies go kinematic on their way back to the pool (grenades, shells, bombs, bodies let
// go by the gravity gun); each way of getting there must leave a body that flies when reused.
TEST_F(RigidbodyTest, ABodyMadeKinematicMovesAgainOnceDynamic) {
    struct Case {
        const char* name;
        // What happens between going kinematic and coming back; the steps before and after are the
        // same for all cases.
        std::function<void(Rigidbody&, SphereCollider&)> whileKinematic;
    };
    const Case cases[] = {
        {"at once", [](Rigidbody&, SphereCollider&) {}},
        {"after steps", [&](Rigidbody&, SphereCollider&) { Step(5); }},
        {"put away and taken out",
         [&](Rigidbody&, SphereCollider& ball) {
             ball.gameObject().SetActive(false);
             Step(3);
             ball.gameObject().SetActive(true);
             Step(3);
         }},
        {"its shape changed", [&](Rigidbody&, SphereCollider& ball) {
             ball.SetRadius(0.3f);
             Step(2);
         }},
        {"its mass changed", [&](Rigidbody& body, SphereCollider&) {
             body.SetMass(3);
             Step(2);
         }},
    };
    float x = 0;
    for (const Case& c : cases) {
        SphereCollider& ball = Sphere({x += 10, 5, 0}, 0.2f, c.name);
        Rigidbody& body = WithBody(ball);
        body.SetUseGravity(false);
        Step();
        body.SetIsKinematic(true);
        c.whileKinematic(body, ball);
        body.SetIsKinematic(false);
        // Given after the switch back to dynamic, so the body has to accept motion again from this
        // moment.
        body.SetVelocity({0, 0, 5});
        Step(10);
        // Ten steps of 0.02 s at 5 m/s cover one unit. A body left frozen would still be at z = 0.
        EXPECT_NEAR(ball.transform().position().z, 1, 0.05f) << c.name;
        EXPECT_NEAR(body.velocity().z, 5, 0.01f) << c.name;
    }
}

}  // namespace eng::test
