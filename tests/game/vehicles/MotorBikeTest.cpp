/*
 * Puts a simulated motorbike through parking, riding, braking, getting on and off and its chase
 * camera, and checks what the physics, sounds and skid marks make of it. Control goes in through
 * the stick or the bike's input record, frames are run, and the bike's state is read back. A ride
 * has an order to keep: take control, start the engine, let about a second pass, and only then use
 * the gas. Where a value matters for the whole manoeuvre and not just at its end, the test steps
 * single frames and keeps the extreme.
 */
#include <cmath>

#include "BikeFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/InteractorMotorbike.h"
#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MBCUIController.h"
#include "game/vehicles/SetupScript.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Null stands both for a child that is not there and for one without an AudioSource.
AudioSource* Sound(MotorBikeController& bike, const char* name) {
    Transform* child = bike.transform().Find(name);
    return child ? child->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

TEST_F(BikeTest, ParkedItStandsAndIgnoresTheStickUntilRidden) {
    // What the set-up of the scene does, and the joystick held forward on foot.
    auto& controls = GameObject::Create("Controls").AddComponent<MBCUIController>();
    auto& setup = GameObject::Create("Setup").AddComponent<SetupScript>();
    setup.bikeController = bike;
    setup.mbcUIController = &controls;
    Stick(0.5f, 1, true);
    const Vector3 start = Position();
    Run(3);
    // The test gave both references to the set-up script alone, so this link can only have been
    // made during the frames just run.
    EXPECT_EQ(controls.bikeController.get(), bike);
    EXPECT_FALSE(bike->isControlled);
    EXPECT_FALSE(bike->isEngineOn);
    EXPECT_FLOAT_EQ(bike->input.gas, 0);
    EXPECT_LT((Position() - start).magnitude(), 0.05f);
    EXPECT_GT(Upright(), 0.999f);

    Body().AddTorque({0, 0, 400}, ForceMode::Impulse);  // a shove on its side
    Run(2);
    EXPECT_GT(Upright(), 0.999f) << "the stand holds it";
}

TEST_F(BikeTest, TheStickDoesNothingForTheFirstSecondThenGasDrivesTheRearWheel) {
    bike->SetControlled(true);
    bike->StartEngine();
    Stick(0, 1);
    Run(0.9f);
    // The two checks bracket the start delay: still off 0.9 s after StartEngine, on by 1.2 s, with
    // the gas held all along.
    EXPECT_FALSE(bike->isEngineOn);
    EXPECT_FLOAT_EQ(bike->rearWheelCollider->motorTorque, 0);
    Run(0.3f);
    EXPECT_TRUE(bike->isEngineOn);
    EXPECT_EQ(Body().constraints(), RIGIDBODY_CONSTRAINTS_NONE) << "ridden, it balances by itself";
    EXPECT_GT(bike->rearWheelCollider->motorTorque, 0);
    Run(2);
    EXPECT_GT(bike->speed, 15);
}

TEST_F(BikeTest, GearsShiftUpWithTheRevsAndDownAsItSlows) {
    Ride();
    int highest = 0;
    Stick(0, 1);
    for (int i = 0; i < 600; ++i) {
        engine.Frame(STEP);
        highest = std::max(highest, bike->currentGear);
        // Checked on every frame, since a rev peak just before a shift up would be gone by the end
        // of the run.
        ASSERT_LE(bike->engineRPM, bike->engineLimitRPM);
    }
    EXPECT_GE(highest, 3);
    EXPECT_GT(bike->speed, 70);
    EXPECT_GT(bike->engineRPM, bike->engineMinRPM);
    Stick(0, 0, true);
    RunUntil(10, [&] { return bike->speed < 12; });
    EXPECT_EQ(bike->currentGear, 0);
    EXPECT_GT(Upright(), 0.95f);
}

TEST_F(BikeTest, LeansIntoTurnsMoreWithSpeedAndStaysUp) {
    Ride();
    float lean[2] = {};
    const float speeds[] = {25, 60};
    for (int k = 0; k < 2; ++k) {
        RideUpTo(speeds[k]);
        // Less gas for the slow turn, so that the 25 km/h case does not speed up into the range of
        // the 60 km/h one.
        Stick(0.6f, speeds[k] > 30 ? 0.6f : 0.3f);
        float least = 1;
        for (int i = 0; i < 200; ++i) {
            engine.Frame(STEP);
            // The lowest value of the whole turn is kept, because a bike that went down and came
            // up again would pass a check at the end.
            least = std::min(least, Upright());
        }
        lean[k] = LeanRight();
        EXPECT_GT(lean[k], 5) << "a right turn leans it to the right at " << speeds[k] << " km/h";
        EXPECT_GT(least, 0.6f) << "it does not fall over at " << speeds[k] << " km/h";
        Stick(0, 0.3f);
        Run(3);
        EXPECT_LT(std::fabs(LeanRight()), 6) << "straight again it comes back up";
    }
    // A lean of 8 in the slow turn asks for more than 13 in the fast one.
    EXPECT_GT(lean[1], lean[0] + 5);
}

TEST_F(BikeTest, AWheelieLiftsTheFrontAndFallsBackBelowTenKmh) {
    Ride();
    RideUpTo(45);
    bike->input.wheelie = true;
    // Nose up is a negative pitchAngle, so it has to pass -20 here and must not reach -45 later. A
    // result below the limit of 2 means that both conditions held on one frame in time.
    const float lifted = RunUntil(2, [&] { return !bike->isFrontWheelGrounded && bike->pitchAngle < -20; });
    EXPECT_LT(lifted, 2) << "the nose comes up";
    EXPECT_FLOAT_EQ(bike->wheelieBlending, 1);
    Run(1);
    EXPECT_GT(bike->pitchAngle, -45) << "and is held, not flipped over";
    Stick(0, 0);
    RunUntil(10, [&] { return bike->speed < 10; });
    Run(1.5f);
    // The test set this flag and never cleared it, so false here is the bike's own doing.
    EXPECT_FALSE(bike->input.wheelie) << "switched off below 10 km/h";
    EXPECT_FLOAT_EQ(bike->wheelieBlending, 0);
    EXPECT_TRUE(bike->isFrontWheelGrounded);
    EXPECT_GT(Upright(), 0.97f);
}

TEST_F(BikeTest, AHardBrakeAtSpeedSlidesLaysMarksAndPlaysTheSkidSound) {
    engine.AddSystem<AudioSystem>(AudioOptions{true});
    Ride();
    RideUpTo(60);
    // Getting up to speed may already have laid marks, so only the difference counts.
    const int before = bike->rearWheelFrictionEffect.skidMarkManager->numMarks();
    Stick(0, 0, true);
    bike->input.rearBrake = true;
    bool squealed = false, smoked = false;
    // The condition also samples each frame: the squeal and the smoke may be over before the bike
    // is down to 2 km/h, so one sighting is enough to set each flag.
    RunUntil(6, [&] {
        squealed |= Sound(*bike, "Skid Sound AudioSource")->isPlaying();
        smoked |= bike->rearWheelFrictionEffect.skidPFXInstance->isEmitting();
        return bike->speed < 2;
    });
    EXPECT_TRUE(squealed);
    EXPECT_TRUE(smoked);
    EXPECT_GT(bike->rearWheelFrictionEffect.skidMarkManager->numMarks() - before, 3);
    EXPECT_GT(Upright(), 0.9f);
}

// Held from any speed, the brake stops the bike and then lets it roll back, never faster than
// a walk and never forward again.
TEST_F(BikeTest, BrakeHeldStopsFromAnySpeedThenRollsBackSlowly) {
    Ride();
    for (float from : {30.0f, 60.0f, 85.0f}) {
        SCOPED_TRACE(from);
        Stick(0, 1);
        RunUntil(40, [&] { return bike->speed >= from; });  // 85 is close to flat out
        ASSERT_GE(bike->speed, from);
        Stick(0, 0, true);
        EXPECT_LT(RunUntil(20, [&] { return Vector3::Dot(Body().velocity(), bike->transform().forward()) < 0; }), 20)
            << "it comes to a stop";
        float fastestBack = 0, fastestForward = 0;
        for (int i = 0; i < 200; ++i) {
            engine.Frame(STEP);
            // Signed speed in km/h, negative when rolling back: -1 m/s gives -3.6, which raises
            // fastestBack to 3.6, inside the limit of 5.
            const float along = Vector3::Dot(Body().velocity(), bike->transform().forward()) * 3.6f;
            fastestBack = std::max(fastestBack, -along);
            fastestForward = std::max(fastestForward, along);
        }
        EXPECT_FALSE(bike->forward);
        EXPECT_GT(fastestBack, 0.2f) << "it rolls back";
        EXPECT_LT(fastestBack, 5) << "slowly";
        EXPECT_LT(fastestForward, 0.5f) << "and never drives off forward";
        EXPECT_GT(Upright(), 0.9f);
        Stick(0, 0);
        Run(0.5f);
    }
}

TEST_F(BikeTest, GasAfterReversingClearsTheFrontWheelsReverseTorque) {
    Ride();
    Stick(0, 0, true);  // brake held at a standstill reverses
    Run(1.5f);
    EXPECT_FALSE(bike->forward);
    EXPECT_LT(Vector3::Dot(Body().velocity(), bike->transform().forward()), 0) << "rolling back";
    Stick(0, 1);
    // The flag and the torque must switch within a tenth of a second. The direction of travel is
    // checked later, as the gas first has to overcome the roll back.
    Run(0.1f);
    EXPECT_TRUE(bike->forward);
    EXPECT_FLOAT_EQ(bike->frontWheelCollider->motorTorque, 0);
    Run(2);
    EXPECT_GT(bike->speed, 15);
    EXPECT_GT(Vector3::Dot(Body().velocity(), bike->transform().forward()), 0);
}

TEST_F(BikeTest, EngineSoundStaysFiniteWithoutAMaximumRpm) {
    MotorBikeController& bare = *Place({20, 0.05f, 0});
    // With a maximum of 0, dividing by it would give infinity or NaN, which isfinite turns down.
    bare.engineMaxRPM = 0;
    Run(0.1f);
    bare.SetControlled(true);
    bare.StartEngine();
    Stick(0, 1);
    Run(2);
    for (const char* name : {"EngineIdle", "EngineHigh"}) {
        const AudioSource* audio = Sound(bare, name);
        ASSERT_NE(audio, nullptr);
        EXPECT_TRUE(std::isfinite(audio->pitch) && std::isfinite(audio->volume)) << name;
    }
    EXPECT_FLOAT_EQ(Sound(bare, "EngineIdle")->pitch, 1);
}

TEST_F(BikeTest, GettingOffParksItUprightAndItRidesAgain) {
    auto* seat = bike->GetComponent<InteractorMotorbike>();
    // The second round shows that parking is fully undone when somebody gets on again.
    for (int ride = 0; ride < 2; ++ride) {
        seat->Interact(nullptr);
        Run(1.1f);
        RideUpTo(40);
        Stick(0.8f, 0.6f);
        Run(2.5f);
        EXPECT_GT(std::fabs(LeanRight()), 10) << "leaning in the turn on ride " << ride;
        seat->CancelInteract(nullptr);
        EXPECT_FALSE(bike->isControlled);
        EXPECT_FALSE(Sound(*bike, "EngineIdle")->isPlaying());
        // The stick is still held over with gas on, so the empty bike has to ignore it to come to
        // rest.
        Run(6);
        EXPECT_GT(Upright(), 0.999f) << "parked upright after ride " << ride;
        EXPECT_LT(Body().velocity().magnitude(), 0.05f) << "and held by its brakes";
    }
}

TEST_F(BikeTest, LeavingAtOnceLeavesNoEngineRunningBehind) {
    auto* seat = bike->GetComponent<InteractorMotorbike>();
    seat->Interact(nullptr);
    // Half a second is before the engine comes on; the two seconds run after getting off cover the
    // moment when it would have.
    Run(0.5f);
    seat->CancelInteract(nullptr);
    Stick(0, 1);
    Run(2);
    EXPECT_FALSE(bike->isEngineOn);
    EXPECT_FALSE(bike->isControlled);
    EXPECT_FALSE(Sound(*bike, "EngineIdle")->isPlaying());
    EXPECT_FALSE(Sound(*bike, "EngineStart")->isPlaying());
    // Some constraint is still set, whereas a ridden bike has none.
    EXPECT_NE(Body().constraints(), RIGIDBODY_CONSTRAINTS_NONE);
}

TEST_F(BikeTest, AnEmptyBikeSlidingSlowlyLaysNoMarksAndFallsSilent) {
    Ride();
    RideUpTo(50);
    bike->GetComponent<InteractorMotorbike>()->CancelInteract(nullptr);
    Body().SetVelocity(Vector3::zero);  // stopped dead: the last ridden step was at 50 km/h
    const int marks = bike->rearWheelFrictionEffect.skidMarkManager->numMarks();
    for (int i = 0; i < 100; ++i) {
        // Set anew each frame, since friction would soon use up a single push; 0.6 m/s is about
        // 2.2 km/h.
        Body().SetVelocity(bike->transform().right() * 0.6f);  // pushed sideways at a walk
        engine.Frame(STEP);
    }
    EXPECT_EQ(bike->rearWheelFrictionEffect.skidMarkManager->numMarks(), marks);
    EXPECT_LT(Sound(*bike, "Skid Sound AudioSource")->volume, 0.05f);
}

// The chase rig: behind the bike's facing while slow, behind its travel once moving.
TEST_F(BikeTest, TheChaseCameraFollowsTheFacingWhenSlowAndTheTravelWhenMoving) {
    auto* rig = bike->transform().Find("BikeCameraRig")->GetComponent<MBCCamera>();
    // Facing +x while moving along +z sets the two directions at right angles: the dot product
    // below is near 1 for the facing and near 0 for the travel.
    bike->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Body().SetVelocity({0, 0, 1});  // 3.6 km/h: below 2 m/s
    Run(2);
    EXPECT_GT(Vector3::Dot(rig->currentForward, Vector3::right), 0.9f);

    Ride();
    RideUpTo(40);
    Stick(0.5f, 0.5f);
    Run(2);
    Vector3 travel = Body().velocity();
    // Height is dropped from both vectors, so a camera looking down at the bike does not lower the
    // result.
    travel.y = 0;
    Vector3 view = rig->currentForward;
    view.y = 0;
    EXPECT_GT(Vector3::Dot(view.normalized(), travel.normalized()), 0.9f);
}

// A wall between the bike and the camera pulls the camera in front of it; once clear it goes back.
TEST_F(BikeTest, TheChaseCameraPullsInFrontOfAWallAndBackOutOnceClear) {
    auto* rig = bike->transform().Find("BikeCameraRig")->GetComponent<MBCCamera>();
    Transform& pivot = *rig->cameraPivotTransform;
    Run(0.5f);
    // The distance with a clear view, which both later checks are measured against.
    const float open = (pivot.position() - Position()).magnitude();
    BoxCollider& wall = Block("Wall", Position() + Vector3{0, 1, -2.5f}, {6, 4, 0.3f});
    Run(0.1f);
    EXPECT_LT((pivot.position() - Position()).magnitude(), open - 1);
    Destroy(&wall.gameObject());
    Run(0.1f);
    EXPECT_NEAR((pivot.position() - Position()).magnitude(), open, 0.05f);
}
