/*
 * Drives a movement component through simulated frames and checks its speeds, state changes,
 * crouching, jumping, jet energy, footsteps and contacts. The tests spawn a body, set the shared
 * input record, run frames and read back velocity, state or position. Input stays as set until a
 * test changes it, so a jump is set for one frame and then cleared. Settings such as gravity and
 * jump height are changed before the body is spawned.
 */
#include "tests/game/player/BodyKit.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CameraHeight.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

using MovementTest = BodyFixture;

TEST_F(MovementTest, GaitSpeedsFollowTheStickSprintAndCrouch) {
    // Sprint needs a forward part in the stick: the diagonal sprints, while exactly sideways or
    // backwards walks at 4. The last row holds sprint too, showing that crouching wins and gives
    // 2.
    struct Case {
        const char* what;
        Vector2 stick;
        bool sprint, crouched;
        float speed;
        MovementState state;
    } cases[] = {
        {"walk", {0, 1}, false, false, 4, MovementState::Walking},
        {"sprint", {0, 1}, true, false, 7, MovementState::Sprinting},
        {"sprint at 45 degrees forward-right", Vector2{1, 1}.normalized(), true, false, 7, MovementState::Sprinting},
        {"exactly sideways only walks", {1, 0}, true, false, 4, MovementState::Walking},
        {"backwards only walks", {0, -1}, true, false, 4, MovementState::Walking},
        {"crouched", {0, 1}, true, true, 2, MovementState::Walking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Spawn({0, 0.1f, 0});
        if (c.crouched) ToggleCrouch();
        input.axisMove = c.stick;
        input.sprint = c.sprint;
        Frames(120);
        // Only the horizontal part is compared, so vertical motion cannot disturb the gait speed.
        EXPECT_NEAR(Vector3(movement->velocity.x, 0, movement->velocity.z).magnitude(), c.speed, 0.02f);
        EXPECT_EQ(movement->movementState(), c.state);
        input = {};
        // The next case spawns at the same spot, so the old body is switched off to keep it out of
        // the way.
        movement->gameObject().SetActive(false);
    }
}

TEST_F(MovementTest, ReleasingTheStickSlowsToAStopAtTheIdleRate) {
    Spawn();
    input.axisMove = {0, 1};
    Frames(120);
    input.axisMove = {};
    Frames(1);
    // One idle frame multiplies the speed by exp(-10 / 60) = 0.846, taking 4 to about 3.39. Sixty
    // more frames multiply it by exp(-10), which is practically zero.
    EXPECT_NEAR(movement->velocity.z, 4 * std::exp(-10 * DT), 0.01f);
    Frames(60);
    EXPECT_NEAR(movement->velocity.magnitude(), 0, 0.01f);
    EXPECT_EQ(movement->movementState(), MovementState::Idle);
}

// The probe for standing up must not count the body's own capsule (its top touches the probe
// when crouched) nor trigger volumes.
TEST_F(MovementTest, StandingUpNeedsHeadroomButNotFromItselfOrATrigger) {
    Box("Trigger", {0, 2, 0}, {4, 2, 4}).SetIsTrigger(true);
    // The underside is at 1.6 - 0.1 = 1.5, between the crouched height of 1 and the standing
    // height of 2. The slab is long in z so that the walk below stays under it.
    Box("Ceiling", {40, 1.6f, 0}, {20, 0.2f, 80});
    Spawn({0, 0.1f, 0});
    ToggleCrouch();
    EXPECT_TRUE(movement->IsCrouching());
    EXPECT_NEAR(capsule->height(), 1, 1e-5f);
    ToggleCrouch();
    EXPECT_FALSE(movement->IsCrouching()) << "open sky under a trigger: stands";
    EXPECT_NEAR(capsule->height(), 2, 1e-5f);

    ToggleCrouch();
    // The body is moved while crouched, because standing it would not fit below the ceiling.
    movement->transform().SetPosition({40, 0.1f, -30});  // under the low ceiling
    input.axisMove = {0, 1};
    Frames(30);
    EXPECT_NEAR(movement->velocity.magnitude(), 2, 0.05f) << "crouched gait";
    ToggleCrouch();
    EXPECT_TRUE(movement->IsCrouching()) << "no room to stand";
    Frames(90);
    EXPECT_NEAR(movement->velocity.magnitude(), 4, 0.05f) << "still crouched, at the walking gait until the state changes";
}

TEST_F(MovementTest, CrouchIsIgnoredWhileSprintingOrInTheAir) {
    Spawn();
    input.axisMove = {0, 1};
    input.sprint = true;
    // The sprint has to be under way first, since it is the sprinting state that refuses the
    // crouch. The jump that follows tests the same refusal in the air.
    Frames(10);
    ToggleCrouch();
    EXPECT_FALSE(movement->IsCrouching());
    input.jump = true;
    Frames(1);
    input.jump = false;
    ToggleCrouch();
    EXPECT_EQ(movement->movementState(), MovementState::InAir);
    EXPECT_FALSE(movement->IsCrouching());
}

TEST_F(MovementTest, AJumpRisesAtItsSpeedForSpeedOverGravityAndLandsOnce) {
    // jumpHeight acts as the launch speed. With 9 and gravity 10 the rise lasts 9 / 10 = 0.9 s and
    // peaks at 9 * 9 / 20 = 4.05.
    setting.jumpHeight = 9;
    setting.gravity = 10;
    Spawn();
    int jumps = 0, landings = 0;
    movement->onJump.Add([&] { ++jumps; });
    movement->onLanding.Add([&] { ++landings; });
    const float ground = position().y;
    input.jump = true;
    Frames(1);
    input.jump = false;
    // Starts at 1 because the jump's own frame has already run. The bound of 200 ends the loop if
    // the body keeps rising.
    int rising = 1;
    float peak = 0;
    while (movement->velocity.y > 0 && rising < 200) {
        Frames(1);
        ++rising;
        peak = std::max(peak, position().y - ground);
    }
    EXPECT_NEAR(rising * DT, 0.9f, 2 * DT);
    EXPECT_NEAR(peak, 9 * 9 / 20.0f, 0.2f);
    // The way down takes about 0.9 s, or 54 frames; the rest lets the body settle to idle, and
    // would reveal a second landing event.
    Frames(120);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(movement->movementState(), MovementState::Idle);
}

TEST_F(MovementTest, JumpWhileCrouchedStandsUpWithoutJumping) {
    Spawn();
    ToggleCrouch();
    // The press is spent on standing up, so the same frame must not also launch the body.
    input.jump = true;
    Frames(1);
    input.jump = false;
    EXPECT_FALSE(movement->IsCrouching());
    EXPECT_NE(movement->movementState(), MovementState::InAir);
}

TEST_F(MovementTest, FallingSpeedStopsAtItsCap) {
    setting.maxFallVelocity = 6;
    setting.jumpHeight = 1;
    Spawn({0, 50, 0});
    input.jump = true;  // leaves the ground state; no energy, so no jet pack
    Frames(1);
    input.jump = false;
    // At no more than 6 per second, two seconds cover about 12 of the 50 units of height, so the
    // body is still falling when the speed is read.
    Frames(120);
    EXPECT_FLOAT_EQ(movement->velocity.y, -6);
}

TEST_F(MovementTest, JetEnergyIsSpentPerCallAndTheLastCallMayGoBelowZero) {
    Spawn();
    // A call costs 0.16 and asks only that energy is left beforehand: 0.1 - 0.16 = -0.06. The
    // second call is refused and takes nothing, so the value stays put.
    human->SetJetEnergy(0.1f);
    EXPECT_TRUE(human->CanJetPack());
    EXPECT_NEAR(human->JetEnergy(), -0.06f, 1e-5f);
    EXPECT_FALSE(human->CanJetPack());
    EXPECT_NEAR(human->JetEnergy(), -0.06f, 1e-5f);
}

TEST_F(MovementTest, SprintingStepsAreHeardFromTheSecondFrameOn) {
    Spawn();
    input.axisMove = {0, 1};
    input.sprint = true;
    Frames(1);
    EXPECT_EQ(human->footStepCount, 0);
    Frames(1);
    EXPECT_EQ(human->footStepCount, 1);
    Frames(60);  // 0.3 to 0.4 s apart
    // One second holds two or three more steps at that spacing, making three or four in all; the
    // upper bound leaves one to spare.
    EXPECT_GE(human->footStepCount, 3);
    EXPECT_LE(human->footStepCount, 5);
    input.sprint = false;
    const int walked = human->footStepCount;
    Frames(60);
    EXPECT_EQ(human->footStepCount, walked) << "walking is silent";
}

}  // namespace

namespace {

TEST_F(MovementTest, ContactsBumpTheHeadAndShoveLooseBodies) {
    // The underside is at 2.9, so a capsule 2 high can lift its feet about 0.9 before it hits. At
    // a launch speed of 9 that takes roughly 0.1 s, well within the 20 frames run below.
    Box("Ceiling", {0, 3, 0}, {6, 0.2f, 6});
    eng::BoxCollider& crate = Box("Crate", {0, 0.5f, 4}, {1, 1, 1});
    auto& body = crate.gameObject().AddComponent<eng::Rigidbody>();
    body.SetMass(1);
    setting.jumpHeight = 9;
    Spawn();
    input.jump = true;
    Frames(1);
    input.jump = false;
    Frames(20);
    EXPECT_LE(movement->velocity.y, 0) << "the ceiling stopped the rise";
    EXPECT_LT(position().y, 1.2f);

    // Lets the body come back down before it sprints, as the crate stands on the ground with its
    // near face at z 3.5.
    Frames(60);
    input.axisMove = {0, 1};
    input.sprint = true;
    Frames(60);
    EXPECT_GT(crate.transform().position().z, 4.3f) << "walked into, the crate moves";
}

}  // namespace

namespace {

TEST_F(MovementTest, TheCameraAnchorFollowsTheCapsuleDownWhenCrouching) {
    Spawn();
    auto& anchor = eng::GameObject::Create("CameraHeight", &movement->transform()).AddComponent<CameraHeight>();
    anchor.characterController = capsule;
    Frames(30);  // from the capsule's height, settling at 90 % of it
    EXPECT_NEAR(anchor.transform().localPosition().y, 1.8f, 0.01f);
    ToggleCrouch();
    // Read right after the crouch, before more frames run. The goal fell from 1.8 to 0.9, and one
    // step covers 25 / 60 of that gap: 1.8 - 0.375 = 1.425.
    EXPECT_NEAR(anchor.height, 1.8f - 0.9f * 25 * DT, 0.01f) << "a step at rate 25/s";
    Frames(30);
    EXPECT_NEAR(anchor.transform().localPosition().y, 0.9f, 0.01f);
}

// Only a jump leaves the grounded state: walking off a ledge keeps the ground's constant push.
TEST_F(MovementTest, WalkingOffALedgeFallsAtTheGroundPushWithoutALanding) {
    setting.gravity = 10;
    // The top is at 5 and the edge at z 2, so a second of walking carries the body past it.
    Box("Ledge", {0, 4.5f, 0}, {4, 1, 4});
    Spawn({0, 5.1f, 0});
    int landings = 0;
    movement->onLanding.Add([&] { ++landings; });
    input.axisMove = {0, 1};
    Frames(60);
    input.axisMove = {};
    const float before = position().y;
    Frames(6);
    // Six frames are 0.1 s, so a constant push of 10 drops the body by 1. The state is not InAir,
    // which is why reaching the ground afterwards raises no landing event.
    EXPECT_NEAR((before - position().y) / (6 * DT), 10, 0.5f);
    EXPECT_NE(movement->movementState(), MovementState::InAir);
    Frames(60);
    EXPECT_EQ(landings, 0);
}

}  // namespace
