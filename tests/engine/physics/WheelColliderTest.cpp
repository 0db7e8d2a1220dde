/*
 * Checks wheel colliders on a small two-wheeled rig: suspension load, drive and brake torque,
 * slip, steering and the layers a wheel can ride on. SetUp builds the rig and lets it settle, so
 * each test starts from rest on the ground. Drive then applies torque to both wheels for a number
 * of steps, and the tests read the result from the body, the wheel pose or the ground hit.
 * Expected speeds and forces follow from the 100 kg mass and the 0.3 m radius.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

namespace eng::test {

// A 100 kg body on two in-line wheels, held upright by its constraints like a bike on rails.
class WheelColliderTest : public PhysicsTest {
protected:
    void SetUp() override {
        Ground();
        GameObject& chassis = GameObject::Create("Chassis");
        chassis.transform().SetPosition({0, 0.8f, 0});
        chassis.AddComponent<BoxCollider>().SetSize({0.6f, 0.3f, 2});
        body = &chassis.AddComponent<Rigidbody>();
        body->SetMass(100);
        // Leaves pitch, height and forward travel free. Without these constraints, two wheels in
        // line would let the body tip over sideways.
        body->SetConstraints(FREEZE_ROTATION_Z | FREEZE_ROTATION_Y | FREEZE_POSITION_X);
        // The rear wheel is added first, so wheels[0] is at z = -0.8 and wheels[1] is the front
        // one.
        for (float z : {-0.8f, 0.8f}) {
            GameObject& wheel = GameObject::Create("Wheel", &chassis.transform());
            wheel.transform().SetLocalPosition({0, -0.2f, z});
            WheelCollider& w = wheel.AddComponent<WheelCollider>();
            w.SetRadius(0.3f);
            JointSpring spring;
            spring.spring = 20000;
            spring.damper = 2000;
            w.SetSuspensionSpring(spring);
            wheels.push_back(&w);
        }
        Step(100);  // settle on the springs
    }
    void Drive(float motor, float brake, int steps) {
        for (int i = 0; i < steps; ++i) {
            for (WheelCollider* w : wheels) {
                w->motorTorque = motor;
                w->brakeTorque = brake;
            }
            Step();
        }
    }
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, DefaultsMatchTheCommonVehicleModel) {
    const WheelFrictionCurve& forward = wheels[0]->forwardFriction();
    EXPECT_FLOAT_EQ(forward.extremumSlip, 0.4f);
    EXPECT_FLOAT_EQ(forward.asymptoteValue, 0.5f);
    const WheelFrictionCurve& sideways = wheels[0]->sidewaysFriction();
    EXPECT_FLOAT_EQ(sideways.extremumSlip, 0.2f);
    EXPECT_FLOAT_EQ(sideways.asymptoteSlip, 0.5f);
    EXPECT_FLOAT_EQ(sideways.asymptoteValue, 0.75f);
    // A slip of 0.2 is half of extremumSlip and gives 0.5 on the way up. A slip of 5 is far past
    // the peak, where the curve stays level at asymptoteValue.
    EXPECT_FLOAT_EQ(forward.Evaluate(0.2f), 0.5f);
    EXPECT_FLOAT_EQ(forward.Evaluate(5), 0.5f);
}

TEST_F(WheelColliderTest, RestsOnItsSuspensionCarryingTheWeight) {
    WheelHit hit;
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        ASSERT_TRUE(w->GetGroundHit(hit));
        // The wheels sit evenly about the centre, so each carries half the weight, 490.5 N.
        EXPECT_NEAR(hit.force, 100 * 9.81f / 2, 30);
        EXPECT_EQ(hit.normal, Vector3::up);
    }
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    // The pose gives the wheel's centre, which is one radius above the ground when the wheel just
    // touches it.
    EXPECT_NEAR(position.y, 0.3f, 0.02f);  // the wheel touches the ground
}

TEST_F(WheelColliderTest, AcceleratesUnderMotorTorqueAndBrakesToAStop) {
    // 200 N per wheel, within grip; each wheel's spin adds I / r^2 = 10 kg: 400 N / 120 kg.
    Drive(60, 0, 100);
    const float speed = body->velocity().z;
    // 400 / 120 is 3.33 m/s2, so two seconds give about 6.67 m/s and a similar number of metres
    // travelled.
    EXPECT_NEAR(speed, 400.0f / 120 * 2, 0.5f);
    EXPECT_GT(body->transform().position().z, 5);
    // Rolling: the tyre pulls with a little slip, far from a spin.
    const float surfaceSpeed = wheels[0]->rpm() * 2 * 3.14159265f / 60 * 0.3f;
    EXPECT_GT(surfaceSpeed, speed);
    EXPECT_LT(surfaceSpeed, speed * 1.25f);
    // Three seconds of braking. The absolute speed is checked, so brakes that pushed the rig
    // backwards would fail too.
    Drive(0, 800, 150);
    EXPECT_LT(std::fabs(body->velocity().z), 0.05f);
    EXPECT_NEAR(wheels[0]->rpm(), 0, 1);
}

TEST_F(WheelColliderTest, ReportsForwardSlipWhenTheWheelSpins) {
    // 4000 / 0.3 asks for over 13000 N from a wheel that carries about 490 N, so the tyre must
    // break loose.
    Drive(4000, 0, 5);
    WheelHit hit;
    ASSERT_TRUE(wheels[1]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.25f);
    EXPECT_EQ(hit.forwardDir, Vector3::forward);
}

TEST_F(WheelColliderTest, ADynamicGroundFeelsTheTyreForces) {
    // A slab on ice under the rig: driving forward pushes it back.
    GameObject& slab = GameObject::Create("Slab");
    slab.transform().SetPosition({0, 0.5f, 20});
    auto& slabCollider = slab.AddComponent<BoxCollider>();
    slabCollider.SetSize({4, 1, 8});
    PhysicMaterial ice;
    ice.dynamicFriction = ice.staticFriction = 0;
    // Minimum lets the slab's zero friction win over whatever the ground has, so only the tyres
    // can move the slab along z.
    ice.frictionCombine = PhysicMaterialCombine::Minimum;
    slabCollider.SetMaterial(ice);
    Rigidbody& slabBody = slab.AddComponent<Rigidbody>();
    slabBody.SetMass(200);
    slabBody.SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_X);
    // The slab's top is at y = 1, so this is the same 0.8 m clearance that SetUp uses above the
    // ground. The 50 steps below let the rig settle before it drives.
    body->transform().SetPosition({0, 1.8f, 20});
    body->SetVelocity(Vector3::zero);
    Step(50);
    Drive(60, 0, 50);
    EXPECT_GT(body->velocity().z, 0.5f);
    // The opposite sign to the rig's speed shows that the tyre force is also applied, reversed, to
    // the ground body.
    EXPECT_LT(slabBody.velocity().z, -0.2f);
}

TEST_F(WheelColliderTest, SteeringTurnsTheWheelPose) {
    wheels[1]->steerAngle = 30;
    Step();
    Vector3 position;
    Quaternion rotation;
    wheels[1]->GetWorldPose(position, rotation);
    // Compares the wheel's forward direction with straight ahead; the steering angle is in
    // degrees.
    EXPECT_NEAR(Vector3::Angle(rotation * Vector3::forward, Vector3::forward), 30, 0.5f);
}

// Wheels left out of a layer roll over what lies on it as if it were not there.
TEST_F(WheelColliderTest, TheLayerMaskChoosesWhatTheSuspensionRidesOn) {
    // Lies 2 cm high from z = 0.4 to 1.2, under the front wheel only.
    BoxCollider& mat = Box({0, 0.01f, 0.8f}, {2, 0.02f, 0.8f}, "Mat");
    mat.gameObject().SetLayer(9);
    Step(100);
    WheelHit hit;
    ASSERT_TRUE(wheels[1]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, &mat);
    // Allows all layers except 9. The mat stays in place, so finding the ground now shows that the
    // wheel looks through it.
    wheels[1]->layerMask = ~LayerMask::GetMask({9});
    Step(100);
    ASSERT_TRUE(wheels[1]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
}

}  // namespace eng::test
