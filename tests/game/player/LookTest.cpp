/*
 * Checks how look input becomes rotation, for the player, aiming through a scope, and a flying
 * rig. The tests write a delta into the input record's axisLook, call UpdateCamLook by hand, and
 * compare the target rotation or the transform that trails behind it. UpdateCamLook takes no time
 * argument, so an engine frame has to run first to give its smoothing a frame time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/math/Mathf.h"
#include "engine/services/KeyValueStore.h"
#include "game/core/PrefInfo.h"
#include "game/player/CameraLookInf.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Weapon.h"
#include "game/player/PlayerInput.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The turn of a single-axis rotation, in degrees.
float AngleAbout(Quaternion q, int axis) {
    // For a unit quaternion about one axis, that component is the sine of half the angle and w its
    // cosine. atan2 recovers the half angle even when w is 0, where a division would fail.
    const float c[3] = {q.x, q.y, q.z};
    return 2 * std::atan2(c[axis], q.w) * Mathf::Rad2Deg;
}

TEST(ClampAxisTest, HoldsEveryTurnWithinTheLimitsAndStaysFinite) {
    // 179 and -179 are nearly the same orientation yet must land on opposite limits, so the clamp
    // has to keep the sign of the turn.
    struct Case {
        float degrees, expected;
    } cases[] = {{0, 0}, {30, 30}, {-59, -59}, {75, 60}, {-80, -60}, {179, 60}, {-179, -60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Quaternion clamped = CameraLookInf::ClampAxis(Quaternion::AngleAxis(c.degrees, Vector3::right), 0, {-60, 60});
        ASSERT_TRUE(std::isfinite(clamped.x) && std::isfinite(clamped.y) && std::isfinite(clamped.z) && std::isfinite(clamped.w));
        EXPECT_NEAR(AngleAbout(clamped, 0), c.expected, 0.01f);
    }
    // A pivot turned half a circle, the form that divided by zero.
    const Quaternion half{1, 0, 0, 0};
    // Here w is 0 and the angle reads as 2 * 90 = 180, a positive turn, so the upper limit
    // applies.
    EXPECT_NEAR(AngleAbout(CameraLookInf::ClampAxis(half, 0, {-60, 60}), 0), 60, 0.01f);
}

// A body and its pitch pivot turned by the player's look, with the input record of a
// PlayerInput and no input system behind it.
struct LookTest : ::testing::Test {
    static constexpr float DT = 1.0f / 60;
    Engine engine;
    PlayerInput* input = nullptr;
    CameraLookPlayer* look = nullptr;
    Transform* body = nullptr;
    Transform* pivot = nullptr;

    LookTest() {
        // The sensitivity test stores a value; without clearing, later tests would not start from
        // the default 0.5 their numbers rely on.
        PlayerPrefs::DeleteAll();
        auto& inputObject = GameObject::Create("Input");
        input = &inputObject.AddComponent<PlayerInput>();
        input->rememberMode = false;
        body = &GameObject::Create("Body").transform();
        // The pivot is a child of the body, so pitch is a local turn on top of the body's yaw.
        pivot = &GameObject::Create("Pivot", body).transform();
        look = &body->gameObject().AddComponent<CameraLookPlayer>();
        look->targetTrans = body;
        look->pitchTrans = pivot;
        engine.Frame(DT);
    }
    // The delta is written again for each call because the camera zeroes it after use. No engine
    // frame runs in between, so all calls share the last frame's time.
    void Look(Vector2 delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            input->inputData.axisLook = delta;
            look->UpdateCamLook();
        }
    }
    float targetYaw() const { return AngleAbout(look->rotationCharacter, 1); }
    // Looking up is a negative turn about x; the minus makes an upward look read as a positive
    // pitch.
    float targetPitch() const { return -AngleAbout(look->rotationCamera, 0); }
};

TEST_F(LookTest, TurnScalesWithTheStoredSensitivity) {
    struct Case {
        bool stored;
        // The row without a stored value must come first, since the store keeps what later rows
        // write. It shows the default: 10 * 0.5 = 5.
        float sensitivity, expected;
    } cases[] = {{false, 0, 5}, {true, 0.8f, 8}, {true, 0.2f, 2}};
    for (const Case& c : cases) {
        if (c.stored) PrefInfo::SetSensitivity(c.sensitivity);
        look->rotationCharacter = Quaternion::identity;
        Look({10, 0});
        EXPECT_NEAR(targetYaw(), c.expected, 1e-3f) << "sensitivity " << PrefInfo::Sensitivity();
    }
}

TEST_F(LookTest, PitchStopsAtItsLimitsAndComesStraightBack) {
    // Each call asks for 1000 * 0.5 = 500 degrees. The next small look of -10 then gives 60 - 5 =
    // 55; had the excess piled up, the pitch would still sit at 60.
    Look({0, 1000}, 5);
    EXPECT_NEAR(targetPitch(), 60, 1e-3f);
    Look({0, -10});
    EXPECT_NEAR(targetPitch(), 55, 1e-3f) << "no wind-up beyond the limit";
    Look({0, -1000}, 5);
    EXPECT_NEAR(targetPitch(), -60, 1e-3f);
    // The target is at -60 at once, but the pivot closes a share of the gap per frame, so it gets
    // a second of empty looks to arrive.
    for (int i = 0; i < 60; ++i) {
        engine.Frame(DT);
        Look({});
    }
    EXPECT_NEAR(-Mathf::DeltaAngle(0, pivot->localEulerAngles().x), -60, 0.05f) << "the pivot follows the target";
}

TEST_F(LookTest, TheTransformCoversFortyTwoPercentAFrameAtSixtyAndSnapsAtTwentyFive) {
    for (const auto& [frameTime, share] : {std::pair{DT, 25 * DT}, std::pair{1.0f / 25, 1.0f}}) {
        // Body and target both restart at zero, so the body's yaw divided by 50 is exactly the
        // share covered by one call: 25 / 60 = 0.417, then 25 / 25 = 1.
        body->SetLocalRotation(Quaternion::identity);
        look->rotationCharacter = Quaternion::identity;
        engine.Frame(frameTime);
        Look({100, 0});  // 50 degrees of target
        EXPECT_NEAR(Mathf::DeltaAngle(0, body->eulerAngles().y) / 50, share, 0.01f) << frameTime;
    }
}

TEST_F(LookTest, ATouchDeltaTurnsOnceAndAFreeCursorTurnsNothing) {
    Look({10, 0});
    EXPECT_EQ(input->inputData.axisLook, Vector2::zero) << "used up by the camera";
    // A second call without new input must add nothing; a delta left in the record would bring the
    // yaw to 10.
    look->UpdateCamLook();
    EXPECT_NEAR(targetYaw(), 5, 1e-3f);

    input->cursorLocked = false;
    Look({10, 0});
    EXPECT_NEAR(targetYaw(), 5, 1e-3f);
}

// A scope that halves the look while aiming.
class ScopedPlayer : public PlayerController {
public:
    float GetScopeSens() const override { return 0.5f; }
};

// A steady mouse or stick writes the look axis once and leaves it: each frame must turn alike.
TEST_F(LookTest, AimingScalesASteadyLookOncePerFrame) {
    input->isUsingUI = false;
    auto& player = GameObject::Create("Player").AddComponent<ScopedPlayer>();
    player.equippedWeapon = &GameObject::Create("Gun").AddComponent<Weapon>();  // nothing moves without one
    player.holdingButtonAim = true;
    // Written once, outside the loop: with isUsingUI off the camera does not use the value up.
    input->inputData.axisLook = {10, 0};
    float previous = 0;
    for (int frame = 0; frame < 4; ++frame) {
        player.BatchUpdate(DT);
        look->UpdateCamLook();
        // 10 * 0.5 sensitivity * 0.5 scope = 2.5 degrees per frame. If the scope factor were
        // written back into the record, the second frame would turn only 1.25.
        EXPECT_NEAR(targetYaw() - previous, 10 * 0.5f * 0.5f, 1e-3f) << "frame " << frame;
        previous = targetYaw();
    }
    EXPECT_EQ(input->inputData.axisLook, (Vector2{10, 0})) << "the record keeps the raw value";
}

TEST(LookFlyTest, ATurnRightBanksLeftBothWithinTheirLimit) {
    Engine engine;
    auto& input = GameObject::Create("Input").AddComponent<PlayerInput>();
    input.rememberMode = false;
    auto& rig = GameObject::Create("Rig");
    auto& look = rig.AddComponent<CameraLookFly>();
    look.targetTrans = &rig.transform();
    engine.Frame(1.0f / 60);
    input.inputData.axisLook = {20, 0};
    look.UpdateCamLook();
    const Vector3 euler = look.rotationCharacter.eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.y), 20, 0.5f);
    // eulerAngles may give 340 for a bank of -20; DeltaAngle from 0 folds it back into the signed
    // range.
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.z), -20, 0.5f);
    for (int i = 0; i < 10; ++i) {
        input.inputData.axisLook = {20, 0};
        look.UpdateCamLook();
    }
    // Repeated quaternion products can drift from unit length, so the result is normalized before
    // its angles are read. Eleven looks ask for 220 degrees and both angles stay near 35.
    const Vector3 held = Quaternion::Normalize(look.rotationCharacter).eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(0, held.y), 35, 2.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, held.z), -35, 2.0f);
}

}  // namespace
