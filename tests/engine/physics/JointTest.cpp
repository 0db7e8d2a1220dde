#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelJoint.h"

namespace eng::test {

using JointTest = PhysicsTest;

TEST_F(JointTest, FixedJointCarriesABodyAtItsRelativePoseAndReleasesIt) {
    auto& hand = Sphere({0, 2, 0}, 0.1f, "Hand");
    Rigidbody& handBody = WithBody(hand);
    handBody.SetIsKinematic(true);
    auto& crate = Box({0, 2, 1}, Vector3::one * 0.5f, "Crate");
    Rigidbody& crateBody = WithBody(crate);
    auto& joint = hand.gameObject().AddComponent<FixedJoint>();
    joint.SetConnectedBody(&crateBody);
    for (int i = 0; i < 50; ++i) {
        hand.transform().SetPosition(hand.transform().position() + Vector3(0.02f, 0, 0));
        Step();
    }
    EXPECT_NEAR(crate.transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.05f);
    EXPECT_NEAR(crate.transform().position().z, 1.0f, 0.05f);

    joint.SetConnectedBody(nullptr);  // the hand alone is tied to the world: the crate drops
    Step(25);
    EXPECT_LT(crate.transform().position().y, 1.0f);
}

TEST_F(JointTest, DeactivatingTheJointObjectRemovesTheConstraint) {
    auto& anchor = Sphere({0, 3, 0}, 0.1f, "Anchor");
    WithBody(anchor).SetIsKinematic(true);
    auto& weight = Box({0, 2, 0}, Vector3::one * 0.5f, "Weight");
    Rigidbody& weightBody = WithBody(weight);
    anchor.gameObject().AddComponent<FixedJoint>().SetConnectedBody(&weightBody);
    Step(25);
    EXPECT_NEAR(weight.transform().position().y, 2, 0.02f);
    anchor.gameObject().SetActive(false);
    Step(25);
    EXPECT_LT(weight.transform().position().y, 1);
}

TEST_F(JointTest, HingeSwingsAboutItsAxisWithinItsLimits) {
    auto& door = Box({0.5f, 1, 0}, {1, 2, 0.1f}, "Door");
    Rigidbody& body = WithBody(door);
    body.SetUseGravity(false);
    auto& hinge = door.gameObject().AddComponent<HingeJoint>();
    hinge.SetAxis(Vector3::up);
    hinge.SetAnchor({-0.5f, 0, 0});
    hinge.SetUseLimits(true);
    hinge.SetLimits({-45, 45});
    Step();
    for (int i = 0; i < 100; ++i) {
        body.AddForceAtPosition({0, 0, 20}, door.transform().TransformPoint({0.5f, 0, 0}));
        Step();
    }
    EXPECT_NEAR(std::fabs(hinge.angle()), 45, 3);
    // The hinge edge stays put while the door swings.
    EXPECT_NEAR(door.transform().TransformPoint({-0.5f, 0, 0}).x, 0, 0.02f);
    EXPECT_NEAR(door.transform().TransformPoint({-0.5f, 0, 0}).z, 0, 0.02f);
    EXPECT_NEAR(std::fabs(door.transform().eulerAngles().y - 180) , 135, 3);
}

// A swing arm on a sprung hinge: it turns to its target angle, comes back after a push, and the
// damper keeps it from ringing.
TEST_F(JointTest, SprungHingeHoldsItsTargetAngleAndSettlesAfterAPush) {
    auto& frame = Box({0, 2, 0}, Vector3::one * 0.2f, "Frame");
    Rigidbody& frameBody = WithBody(frame);
    frameBody.SetIsKinematic(true);
    auto& arm = Box({0.5f, 2, 0}, {1, 0.1f, 0.1f}, "Arm");
    Rigidbody& body = WithBody(arm);
    body.SetMass(2);
    body.SetUseGravity(false);
    auto& hinge = arm.gameObject().AddComponent<HingeJoint>();
    hinge.SetAxis(Vector3::forward);
    hinge.SetAnchor({-0.5f, 0, 0});
    hinge.SetConnectedBody(&frameBody);
    hinge.SetUseSpring(true);
    hinge.SetSpring({100, 10, 20});
    Step(100);
    const float rest = hinge.angle();
    EXPECT_NEAR(std::fabs(rest), 20, 0.5f);
    EXPECT_NEAR(arm.transform().TransformPoint({-0.5f, 0, 0}).x, 0, 0.02f);
    EXPECT_NEAR(arm.transform().TransformPoint({-0.5f, 0, 0}).y, 2, 0.02f);

    body.AddForceAtPosition({0, -4, 0}, arm.transform().TransformPoint({0.5f, 0, 0}), ForceMode::Impulse);
    Step();
    EXPECT_GT(std::fabs(hinge.angle() - rest), 2);
    Step(100);
    EXPECT_NEAR(hinge.angle(), rest, 0.5f);
    EXPECT_LT(body.angularVelocity().magnitude(), 0.05f);
}

// A wheel under a fixed frame: its weight settles it on the spring below its target, it spins
// freely about its axle, and it holds its place sideways and its axle square under a side push.
TEST_F(JointTest, WheelJointSpinsFreelyRidesItsSpringAndHoldsSideways) {
    auto& frame = Box({0, 2, 0}, Vector3::one * 0.2f, "Frame");
    Rigidbody& frameBody = WithBody(frame);
    frameBody.SetIsKinematic(true);
    auto& wheel = Sphere({0, 1.5f, 0}, 0.3f, "Wheel");
    Rigidbody& body = WithBody(wheel);
    body.SetMass(50);
    auto& joint = wheel.gameObject().AddComponent<WheelJoint>();
    joint.SetConnectedBody(&frameBody);
    joint.SetSuspension({10000, 1000, 0.02f, -0.2f, 0.2f});
    Step(150);
    const float sag = 50 * 9.81f / 10000;
    EXPECT_NEAR(joint.travel(), 0.02f - sag, 0.005f) << "the target less the weight's sag";
    EXPECT_NEAR(wheel.transform().position().y, 1.5f + 0.02f - sag, 0.005f);

    for (int i = 0; i < 25; ++i) {
        body.AddRelativeTorque({20, 0, 0});
        body.AddForce({300, 0, 0});  // sideways, along the axle
        Step();
    }
    EXPECT_GT(wheel.transform().InverseTransformDirection(body.angularVelocity()).x, 5) << "spins on its axle";
    EXPECT_NEAR(wheel.transform().position().x, 0, 0.01f) << "held sideways";
    EXPECT_GT(Vector3::Dot(wheel.transform().right(), Vector3::right), 0.999f) << "the axle kept square";

    body.AddForce({0, 2000, 0}, ForceMode::Impulse);  // a hard knock up the spring: it stops at the top
    Step(5);
    EXPECT_LE(joint.travel(), 0.2f + 0.01f);
}

}  // namespace eng::test
