#include <algorithm>
#include <cmath>

#include "TankFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelJoint.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankEngineSound.h"
#include "game/vehicles/TankTurretController.h"

using Orvan::Kel::FPS::TankEngineController;

TEST_F(TankTest, StandsLevelOnItsWheelsAndParks) {
    EXPECT_GT(Upright(), 0.995f);
    EXPECT_NEAR(Position().y, 0, 0.1f);
    EXPECT_TRUE(tank->parkingBrake);
}

// The hull rests at its built height on the springs, sinks on them under a load, and a bump under
// one wheel lifts that wheel into the hull ahead of its neighbours.
TEST_F(TankTest, RoadWheelsRideSprungAxles) {
    std::vector<eng::WheelJoint*> axles;
    tank->GetComponentsInChildren(axles);
    ASSERT_EQ(axles.size(), 10u);
    for (const eng::WheelJoint* axle : axles) EXPECT_NEAR(axle->travel(), 0, 0.01f);

    const float load = tank->rigidbody()->mass() * 9.81f;  // its own weight again
    for (int i = 0; i < 100; ++i) {
        tank->rigidbody()->AddForce({0, -load, 0});
        Run(STEP);
    }
    const float stiffness = axles[0]->suspension().spring;
    for (const eng::WheelJoint* axle : axles) EXPECT_NEAR(axle->travel(), load / 10 / stiffness, 0.01f);
    Run(2);

    Block("Bump", {1.45f, 0.05f, 12}, {1, 0.1f, 0.4f});  // under the right track, 12 m ahead
    Stick(0, 1);
    float lift = 0;
    RunUntil(10, [&] {
        float mean = 0, highest = -1;
        for (const eng::WheelJoint* axle : axles)
            if (axle->transform().localPosition().x > 0) {
                mean += axle->travel() / 5;
                highest = std::max(highest, axle->travel());
            }
        lift = std::max(lift, highest - mean);
        return Position().z > 16;
    });
    EXPECT_GT(lift, 0.03f) << "one wheel over the bump rides up past the rest";
    EXPECT_GT(Upright(), 0.99f);
}

TEST_F(TankTest, DrivesForwardOnItsTracksAndStopsWhenReleased) {
    Stick(0, 1);
    Run(6);
    const float speed = tank->rigidbody()->velocity().magnitude();
    EXPECT_GT(speed, 0.9f * tank->maxSpeed);
    EXPECT_LT(speed, 1.1f * tank->maxSpeed);
    EXPECT_GT(Position().z, 25);
    EXPECT_LT(std::fabs(Position().x), 2);
    EXPECT_GT(Upright(), 0.98f);

    Stick(0, 0);
    Run(4);
    EXPECT_LT(tank->rigidbody()->velocity().magnitude(), 0.5f);
    EXPECT_TRUE(tank->parkingBrake);
    EXPECT_EQ(tank->rigidbody()->constraints(), 42u);

    Stick(0, -1);  // reverse, held to half the rate
    Run(4);
    EXPECT_FALSE(tank->parkingBrake);
    EXPECT_LT(eng::Vector3::Dot(tank->rigidbody()->velocity(), tank->transform().forward()), -1);
}

TEST_F(TankTest, TurnsOnTheSpot) {
    const eng::Vector3 start = Position();
    Stick(1, 0);
    Run(6);
    EXPECT_TRUE(tank->pivotTurnFlag);
    EXPECT_LE(tank->speedRate, tank->pivotTurnRate);
    EXPECT_GT(std::fabs(eng::Mathf::DeltaAngle(0, Yaw())), 30);
    EXPECT_LT((Position() - start).magnitude(), 2);
    EXPECT_GT(Upright(), 0.98f);
}

TEST_F(TankTest, ClimbsARampAndHoldsOnTheSlope) {
    // A 14 degree ramp 12 m ahead, rising to a deck 4 m up.
    Block("Ramp", {0, 2, 20}, {8, 0.5f, 17}, {-14, 0, 0});
    Block("Deck", {0, 3.8f, 36}, {8, 0.5f, 16});
    Stick(0, 1);
    RunUntil(10, [&] { return Position().z > 20; });
    // Let go halfway up: the tracks stop it and the parking brake holds it there.
    Stick(0, 0);
    Run(4);
    const eng::Vector3 held = Position();
    EXPECT_GT(held.y, 1.5f);
    Run(4);
    EXPECT_LT((Position() - held).magnitude(), 0.15f);
    EXPECT_TRUE(tank->parkingBrake);

    Stick(0, 1);
    RunUntil(20, [&] { return Position().z > 34; });
    EXPECT_GT(Position().y, 3.5f);
}

TEST_F(TankTest, LeavingForgetsTheStickSoTheEmptyTankStops) {
    Stick(0.3f, 1);
    Run(2);
    tank->SetControlled(false);  // the stick stays held on the way out
    EXPECT_EQ(tank->vertical, 0);
    EXPECT_EQ(tank->horizontal, 0);
    EXPECT_TRUE(tank->stopFlag);
    Run(5);
    EXPECT_LT(tank->rigidbody()->velocity().magnitude(), 0.5f);
    EXPECT_TRUE(tank->parkingBrake);
}

// The steps of the drive alone, on a tank that is not simulated.
struct TankDriveStepTest : ::testing::Test {
    TankEngineController drive;
    TankDriveStepTest() { drive.accelerationCurve = TankEngineController::Create_Curve(); }
};

TEST_F(TankDriveStepTest, BrakeTurnFromRestIsFullAndAPausedGameMovesNothing) {
    drive.horizontal = 1;
    drive.vertical = 1;
    drive.Brake_Turn(0.02f);
    EXPECT_EQ(drive.turnBrakeRate, 1);  // from rest the step is unbounded
    drive.turnBrakeRate = 0;
    drive.Brake_Turn(0);  // time scale 0 with the tank at rest: no 0/0
    EXPECT_EQ(drive.turnBrakeRate, 0);
    drive.speedRate = 0.5f;
    drive.Brake_Turn(0.02f);
    EXPECT_NEAR(drive.turnBrakeRate, 0.02f / 0.25f / 0.5f, 1e-6f);
    drive.Set_Driving_Values(0);
    EXPECT_TRUE(std::isfinite(drive.brakeDragRight));
    EXPECT_NEAR(drive.brakeDragRight, 150 * drive.turnBrakeRate, 1e-3f);
}

TEST_F(TankDriveStepTest, InputRatesPerStick) {
    struct Case {
        float horizontal, vertical;
        bool pivot;
        float left, right;  // input rates; the left one negated
        bool pivotFlag;
    };
    const Case cases[] = {
        {0, 1, false, -1, 1, false},
        {0, -0.5f, false, 0.5f, -0.5f, false},
        {1, 0, false, -1, 0, false},      // steering alone drives forward, the right side braked
        {-0.5f, 0, false, 0, 1, false},
        {1, 0, true, -0.3f, -0.3f, true},  // tracks counter-rotating at the pivot rate
        {0, 0, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        drive.allowPivotTurn = c.pivot;
        drive.horizontal = c.horizontal;
        drive.vertical = c.vertical;
        drive.speedRate = 0;
        drive.turnBrakeRate = 0;
        drive.Set_Values(0.02f);
        EXPECT_FLOAT_EQ(drive.inputRateLeft, c.left) << c.horizontal << " " << c.vertical;
        EXPECT_FLOAT_EQ(drive.inputRateRight, c.right) << c.horizontal << " " << c.vertical;
        EXPECT_EQ(drive.pivotTurnFlag, c.pivotFlag);
    }
}

TEST(TankStickTest, AxesStopAtHalfBackwardAndIgnoreAThumbOffStraight) {
    const float cases[][2] = {{1, 1}, {-1, -0.5f}, {-0.3f, -0.3f}, {0.5f, 0.5f}, {0.15f, 0}, {-0.19f, 0}, {0, 0}};
    for (const auto& [raw, axis] : cases) EXPECT_FLOAT_EQ(TankEngineController::StickAxis(raw), axis) << raw;
}

TEST_F(TankTest, AStickHeldNearlyStraightDrivesStraight) {
    const float yaw = Yaw();
    Stick(0.1f, 1);
    Run(3);
    EXPECT_GT(tank->currentVelocity, 3);
    EXPECT_LT(std::fabs(eng::Mathf::DeltaAngle(yaw, Yaw())), 3);
}

TEST_F(TankDriveStepTest, SpeedRateRampsAndBrakesTenTimesFaster) {
    drive.acceleRate = 0.25f;
    drive.deceleRate = 2;
    EXPECT_FLOAT_EQ(drive.Calculate_Speed_Rate(0, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(drive.Calculate_Speed_Rate(1, 0, 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(drive.Calculate_Speed_Rate(0.5f, -1, 0.01f), 0.3f);  // reversing the stick
    drive.applyBrake = true;
    EXPECT_FLOAT_EQ(drive.Calculate_Speed_Rate(0.5f, 1, 0.01f), 0.7f);
    EXPECT_FLOAT_EQ(drive.Calculate_Speed_Rate(0.1f, 1, 1), 1);  // lands on the target
}

// A turret on a bare rig: it turns at its speeds toward the aim and stops at its pitch range.
TEST(TankTurretTest, TurnsTowardTheAimAtItsSpeedsWithinItsPitchRange) {
    eng::Engine engine;
    eng::Transform& yaw = eng::GameObject::Create("Yaw").transform();
    eng::Transform& pitch = eng::GameObject::Create("Pitch", &yaw).transform();
    Orvan::Kel::FPS::AimingGun aiming;
    aiming.turretYawRotator = &yaw;
    aiming.turretPitchRotator = &pitch;
    aiming.cannonClampPitchRange = {-10, 5};

    aiming.Update({0, 0, 50}, 0.1f);  // straight ahead: still
    EXPECT_EQ(aiming.yaw, 0);
    EXPECT_EQ(aiming.pitch, 0);
    aiming.Update({50, 0, 0}, 0.1f);  // far to the right: one step of yawSpeed
    EXPECT_FLOAT_EQ(aiming.yaw, 2.5f);
    for (int i = 0; i < 100; ++i) aiming.Update({0, 40, 10}, 0.1f);  // high above: held at the range
    EXPECT_FLOAT_EQ(aiming.pitch, -10);
    EXPECT_NEAR(pitch.localEulerAngles().x, 350, 1e-3f);
}


TEST_F(TankTest, EngineStartsThenIdlesAndPitchesUpWithTheTracks) {
    auto* sound = tank->GetComponent<Orvan::Kel::FPS::TankEngineSound>();
    ASSERT_NE(sound, nullptr);
    eng::AudioSource& idle = *sound->audioSourceIdle;
    eng::AudioSource& run = *sound->audioSourceRun;
    ASSERT_NE(sound->audioSourceStart->clip, nullptr);
    EXPECT_EQ(sound->audioSourceStart->clip->name(), "sfx_engine_start_tank");
    EXPECT_TRUE(idle.isPlaying() && idle.loop && run.isPlaying() && run.loop);
    EXPECT_NEAR(run.pitch, 0.5f, 0.02f) << "at rest the lowest note";
    EXPECT_NEAR(run.volume, 0.05f, 0.02f) << "and the load loop all but silent";
    EXPECT_NEAR(idle.volume, 1, 0.02f);

    Stick(0, 1);
    Run(5);
    EXPECT_GT(sound->engineRPM, 0.7f * sound->maxEngineRPM);
    EXPECT_NEAR(run.pitch, sound->PitchTarget(), 0.02f);
    EXPECT_GT(run.pitch, 0.95f);
    EXPECT_EQ(idle.pitch, run.pitch);
    EXPECT_NEAR(run.volume, 1, 0.02f);

    Stick(0, 0);
    Run(5);
    EXPECT_NEAR(run.pitch, 0.5f, 0.02f);
    EXPECT_NEAR(run.volume, 0.05f, 0.02f);
}
