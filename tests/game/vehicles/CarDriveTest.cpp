#include <cmath>

#include "CarFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/CarEngineSound.h"

using namespace eng;
using Orvan::Kel::FPS::CarEngineSound;

TEST_F(CarTest, AnEmptyCarStaysPutWhateverItsInputSays) {
    const Vector3 start = Position();
    car->input = {1, 0, 1, false};  // never taken: nobody is driving
    Run(5);
    EXPECT_LT((Position() - start).magnitude(), 0.02f);
    EXPECT_GT(Upright(), 0.999f);
    EXPECT_FALSE(car->engineRunning());

    Drive(1);
    Run(2);
    EXPECT_GT(car->speed, 20);
    car->SetControlled(false);
    EXPECT_FLOAT_EQ(car->input.throttle, 0) << "refusing control forgets the last input";
    Run(8);
    EXPECT_LT(car->speed, 0.1f) << "the handbrake holds an empty car";
}

TEST_F(CarTest, AcceleratesToItsTopSpeedInTheExpectedTimeAndHoldsIt) {
    Drive(1);
    const float toHundred = RunUntil(20, [&] { return car->speed >= 100; });
    EXPECT_GT(toHundred, 4);
    EXPECT_LT(toHundred, 7);
    Run(15);
    EXPECT_NEAR(car->speed, car->maxSpeed, 4);
    EXPECT_GE(car->drivetrain.gear(), 4);
    EXPECT_NEAR(Position().x, 0, 1) << "it runs straight";
    EXPECT_GT(Upright(), 0.99f);
}

TEST_F(CarTest, BrakesToAStopThenTheSamePedalReverses) {
    Drive(1);
    RunUntil(20, [&] { return car->speed >= 90; });
    const float from = Position().z, speed = car->ForwardSpeed();
    Drive(0, 1);
    const float stopping = RunUntil(10, [&] { return car->ForwardSpeed() < 0.5f; });
    const float distance = Position().z - from;
    // Firm braking near 0.8 g, without locking into a skid.
    EXPECT_NEAR(distance, speed * speed / (2 * 0.8f * 9.81f), 12);
    EXPECT_LT(stopping, 4.5f);
    EXPECT_NEAR(Position().x, 0, 1);

    Run(4);
    EXPECT_EQ(car->DriveDirection(), -1);
    EXPECT_LT(car->ForwardSpeed(), -5);
    EXPECT_LE(car->speed, car->maxReverseSpeed + 4) << "spinning wheels carry it a little past the governor";
    Drive(1);  // the gas pedal now brakes until the car stands, then drives forward
    Run(1);
    EXPECT_EQ(car->DriveDirection(), -1);
    Run(3);
    EXPECT_EQ(car->DriveDirection(), 1);
    EXPECT_GT(car->ForwardSpeed(), 1);
}

// At walking pace on full lock the car circles at about wheelbase / tan(lock) around its rear axle.
TEST_F(CarTest, TurnsAtTheRadiusItsSteeringGives) {
    const float wheelbase = 2.6f;
    Drive(0, 0, 1);
    float radius = 0;
    int samples = 0;
    for (int i = 0; i < 600; ++i) {
        car->input.throttle = car->speed < 15 ? 0.35f : 0;
        engine.Frame(STEP);
        if (i < 300) continue;  // up to speed first
        const float yawRate = car->rigidbody()->angularVelocity().y;
        ASSERT_GT(yawRate, 0) << "steering right turns right";
        radius += car->ForwardSpeed() / yawRate;
        ++samples;
    }
    radius /= static_cast<float>(samples);
    const float lock = Mathf::Lerp(car->maxSteerAngle, car->highSpeedSteerAngle, car->speed / car->maxSpeed);
    const float expected = wheelbase / std::tan(lock * Mathf::Deg2Rad);
    EXPECT_NEAR(radius, expected, expected * 0.25f) << "lock " << lock;
    EXPECT_GT(Upright(), 0.98f);
}

// The map's jump ramp at full speed: the car flies, lands on its wheels and drives on.
TEST_F(CarTest, JumpsARampAndLandsOnItsWheels) {
    Block("Ramp", {0, 0.9f, 60}, {5, 0.4f, 8}, {-14, 0, 0});
    Drive(1);
    bool flew = false;
    RunUntil(15, [&] {
        flew = flew || Position().y > 1.5f;
        return Position().z > 110;
    });
    EXPECT_TRUE(flew);
    Run(1);
    EXPECT_GT(Upright(), 0.98f);
    EXPECT_GT(car->speed, 60);
}

TEST_F(CarTest, ADropFromAHeightLandsOnTheGround) {
    car->transform().SetPosition({0, 60, 0});
    car->rigidbody()->SetVelocity({0, -80, 0});
    Run(4);
    EXPECT_GT(Position().y, -0.2f);
    EXPECT_LT(Position().y, 1);
}

TEST_F(CarTest, NonFiniteInputIsTakenAsNone) {
    const Vector3 start = Position();
    Drive(NAN, INFINITY, NAN);
    Run(2);
    EXPECT_LT((Position() - start).magnitude(), 0.05f);
    const Vector3 v = car->rigidbody()->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

// The engine comes to life with the driver: the start, then the loop rising with the revs, and
// smoke from the exhaust; it all stops when the driver gets out.
TEST_F(CarTest, EngineSoundAndExhaustFollowTheEngine) {
    engine.AddSystem<AudioSystem>(AudioOptions{true});
    auto* sound = car->GetComponent<CarEngineSound>();
    auto* source = car->GetComponent<AudioSource>();
    auto* smoke = car->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(sound && source && smoke);
    Run(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(smoke->emission.rateOverTime, 0);

    Drive(0);
    Run(1);
    EXPECT_TRUE(source->isPlaying());
    const float idle = source->pitch;
    EXPECT_GT(smoke->emission.rateOverTime, 0);
    Drive(1);
    Run(2);
    EXPECT_GT(source->pitch, idle + 0.3f);
    car->SetControlled(false);
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(smoke->emission.rateOverTime, 0);
}

// Each wheel model sits where its collider's wheel is, spinning with it.
TEST_F(CarTest, WheelModelsFollowTheWheels) {
    Drive(1, 0, 1);
    Run(1);
    for (const auto& wheel : car->wheels) {
        Vector3 position;
        Quaternion rotation;
        wheel.collider->GetWorldPose(position, rotation);
        bool found = false;
        for (Transform* child : car->transform().children())
            if (child->name() == "WheelModel" && (child->position() - position).magnitude() < 1e-4f) {
                found = true;
                EXPECT_LT(Quaternion::Angle(child->rotation(), rotation), 0.01f);
            }
        EXPECT_TRUE(found) << wheel.collider->name();
    }
}
