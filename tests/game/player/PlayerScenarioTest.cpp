/*
 * Plays the shipped player by touch, keyboard, mouse and gamepad and checks the movement, view and
 * input state that come out. A test queues input events, runs frames of 1/60 s so the engine works
 * through them, and then reads the result from the live components. The frame counts matter:
 * gaits, falls and the eased view need time to settle before a value is compared. Finger numbers
 * tie a touch's press, moves and end together, so one finger can hold the stick while another does
 * something else.
 */
#include "tests/game/player/PlayerFixture.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/PrefInfo.h"
#include "game/player/JoyStick.h"
#include "game/player/UIInputManager.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Screen pixels (origin bottom-left) of the shipped on-foot controls at 1280x720.
constexpr Vector2 LOOK{900, 400};
constexpr Vector2 JUMP{1170, 110};

// Loading waits for SetUp because the base constructor must first add the systems and clear the
// stored preferences, which is what makes the default sensitivity hold in these tests.
struct PlayerScenarioTest : PlayerFixture {
    void SetUp() override { Load(); }
    Vector2 axisMove() { return playerInput().inputData.axisMove; }
};

TEST_F(PlayerScenarioTest, StickWalksForwardAtTheSprintSpeedAndStopsOnRelease) {
    const Vector3 start = position();
    HoldStick({0, 80});
    Frames(120);
    EXPECT_EQ(axisMove(), (Vector2{0, 1}));
    EXPECT_EQ(movement().movementState(), MovementState::Sprinting) << "a touch player always asks to sprint";
    EXPECT_NEAR(movement().velocity.z, 7.5f, 0.05f) << "the shipped sprint gait";
    // Two seconds at the full 7.5 would cover 15 m; 12 m leaves room for the run-up to that speed.
    EXPECT_GT(position().z - start.z, 12.0f);
    EXPECT_NEAR(position().x, start.x, 0.01f);

    Up(1);
    Frames(60);
    EXPECT_EQ(axisMove(), Vector2::zero);
    EXPECT_EQ(movement().movementState(), MovementState::Idle);
    EXPECT_NEAR(movement().velocity.magnitude(), 0, 0.01f);
}

TEST_F(PlayerScenarioTest, ASecondFingerTurnsTheViewWhileTheFirstHoldsTheStick) {
    HoldStick({0, 80});
    Down(2, LOOK);
    Frames(1);
    Move(2, LOOK + Vector2{60, 0});
    Frames(30);
    // 60 pixels x the panel's 0.5 x the stored sensitivity's default 0.5.
    EXPECT_NEAR(yaw(), 15, 0.1f);
    Up(2);
    Frames(5);
    EXPECT_EQ(axisMove(), (Vector2{0, 1})) << "lifting the other finger leaves the stick held";
    EXPECT_NEAR(yaw(), 15, 0.1f) << "no new delta, no turn";
    Up(1);
    Frames(2);
    EXPECT_EQ(axisMove(), Vector2::zero);
}

TEST_F(PlayerScenarioTest, TheJumpButtonJumpsAndHeldFliesTheJetPackUntilTheEnergyIsGone) {
    const float ground = position().y;
    Down(3, JUMP);
    Frames(1);
    EXPECT_EQ(movement().movementState(), MovementState::InAir);
    Frames(60);
    // Sixty frames at a steady 5 m/s make 5 m. A jump slowed by gravity from the start would end
    // far lower.
    EXPECT_NEAR(position().y - ground, 5.0f, 0.2f) << "rising at the jump speed while jump is held";
    // Flying costs 0.16 a frame, so sixty frames leave 90.4; the 0.5 covers a difference of about
    // three frames.
    EXPECT_NEAR(player().JetEnergy(), 100 - 60 * 0.16f, 0.5f);

    // 0.2 pays for one frame and leaves 0.04; the second takes it to -0.12. The energy is not
    // stopped at zero, and by the third frame there is nothing to hold the rise.
    player().SetJetEnergy(0.2f);
    Frames(3);
    EXPECT_LT(player().JetEnergy(), 0);
    EXPECT_LT(movement().velocity.y, 5) << "an empty jet pack no longer holds the rise";
    Frames(30);
    EXPECT_LT(movement().velocity.y, 0) << "jump still held, the player falls";
    Up(3);
    Frames(180);
    EXPECT_TRUE(movement().IsGrounded());
    EXPECT_EQ(movement().movementState(), MovementState::Idle);
}

TEST_F(PlayerScenarioTest, KeyboardAndMouseModeBySwitchKeyKeptAcrossScenes) {
    Key(KeyCode::Tab, true);
    Frames(1);
    Key(KeyCode::Tab, false);
    Frames(1);
    EXPECT_FALSE(playerInput().isUsingUI);
    EXPECT_FALSE(UIInputManager::instance->gameObject().activeSelf()) << "the on-screen layer hides";
    EXPECT_FALSE(PrefInfo::IsOn(PrefInfo::TOUCH_CONTROLS));

    Key(KeyCode::W, true);
    Frames(90);
    EXPECT_NEAR(movement().velocity.magnitude(), 4.5f, 0.05f) << "walking without shift";
    Key(KeyCode::LeftShift, true);
    Frames(90);
    EXPECT_NEAR(movement().velocity.magnitude(), 7.5f, 0.05f);
    Key(KeyCode::LeftShift, false);
    Key(KeyCode::LeftControl, true);
    Frames(90);
    EXPECT_TRUE(movement().IsCrouching());
    EXPECT_NEAR(movement().velocity.magnitude(), 2.2f, 0.05f);
    Key(KeyCode::W, false);
    Key(KeyCode::LeftControl, false);

    // Position comes first, then the delta that turns the view: 40 pixels x 0.5 is 20 degrees,
    // without the touch panel's own factor.
    Push({InputEvent::Type::MouseMove, 0, {700, 400}, {40, 0}});
    Frames(30);
    EXPECT_NEAR(yaw(), 40 * 0.5f, 0.1f) << "mouse look, scaled by the stored sensitivity";
    Key(KeyCode::Escape, true);
    Frames(1);
    Key(KeyCode::Escape, false);
    Push({InputEvent::Type::MouseMove, 0, {740, 400}, {40, 0}});
    Frames(30);
    EXPECT_FALSE(playerInput().cursorLocked);
    EXPECT_NEAR(yaw(), 20, 0.1f) << "a free cursor does not turn the view";
    Key(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(playerInput().cursorLocked);

    SceneManager::LoadScene("Map Harbor");
    Frames(5);
    EXPECT_FALSE(playerInput().isUsingUI) << "the choice is kept";
    Key(KeyCode::Tab, true);
    Frames(2);
    EXPECT_TRUE(playerInput().isUsingUI);
    EXPECT_TRUE(UIInputManager::instance->gameObject().activeSelf());
}

// Escape frees the cursor in keyboard play; the mode after loading is touch, where the same key
// must leave the lock alone.
TEST_F(PlayerScenarioTest, TheBackKeyLeavesTouchPlayLooking) {
    Key(KeyCode::Escape, true);
    Frames(2);
    EXPECT_TRUE(playerInput().cursorLocked);
}

TEST_F(PlayerScenarioTest, AGamepadWalksJumpsSprintsAndCrouches) {
    const Vector3 start = position();
    Stick(GamepadAxis::LeftY, 1);
    Frames(60);
    EXPECT_GT(position().z - start.z, 3.0f);
    Pad(GamepadButton::South, true);
    Frames(1);
    EXPECT_EQ(movement().movementState(), MovementState::InAir);
    // Let go after one frame, as a jump kept down goes on rising on jet energy and would not be
    // back on the ground for the next part.
    Pad(GamepadButton::South, false);
    Stick(GamepadAxis::LeftY, 0);
    Frames(120);

    playerInput().SetUsingUI(false);  // sprint and crouch are asked for outside touch play
    Stick(GamepadAxis::LeftY, 1);
    Pad(GamepadButton::LeftStick, true);
    Frames(60);
    EXPECT_EQ(movement().movementState(), MovementState::Sprinting);
    Pad(GamepadButton::LeftStick, false);
    Pad(GamepadButton::East, true);
    Frames(2);
    EXPECT_TRUE(movement().IsCrouching());
    // Crouch toggles on this button: the release changes nothing by itself but lets the next press
    // count as a second one.
    Pad(GamepadButton::East, false);
    Frames(2);
    Pad(GamepadButton::East, true);
    Frames(2);
    EXPECT_FALSE(movement().IsCrouching()) << "a second press stands up";
}

TEST_F(PlayerScenarioTest, AFallOutOfTheMapReturnsToTheSpawnPosition) {
    const Vector3 spawn = player().spawnPos;
    // Put under the map directly instead of falling there; one frame has to be enough to bring the
    // player back.
    player().transform().SetPosition({10, -25, 10});
    Frames(1);
    EXPECT_NEAR((position() - spawn).magnitude(), 0, 0.3f);
    EXPECT_TRUE(player().gameObject().activeSelf());
}

// Hidden while held (a vehicle's layout, the end screen), the stick lets go, and shown again it
// ignores the finger that pressed before.
TEST_F(PlayerScenarioTest, HidingTheControlsReleasesTheHeldStick) {
    HoldStick({80, 0});
    Frames(1);
    EXPECT_EQ(axisMove(), (Vector2{1, 0}));
    UIInputManager::instance->Hide();
    Frames(1);
    EXPECT_EQ(axisMove(), Vector2::zero);
    UIInputManager::instance->Show();
    // Finger 1 was never lifted, so this move belongs to the press from before the hiding. A stick
    // that took it up again would give {0, 1}.
    Move(1, STICK + Vector2{0, 80});
    Frames(2);
    EXPECT_EQ(axisMove(), Vector2::zero);
}

TEST_F(PlayerScenarioTest, TheStickGivesAUnitDirectionForAnyDisplacement) {
    JoyStick& stick = *FindObjectOfType<JoyStick>();
    HoldStick({1, 0});
    Frames(1);
    EXPECT_EQ(axisMove(), (Vector2{1, 0})) << "one pixel is full speed";
    Move(1, STICK);
    Frames(1);
    EXPECT_EQ(axisMove(), Vector2::zero) << "back where it pressed: no displacement, no direction";

    stick.lockVertical = true;
    // A marker value: a stick that wrote y would leave 1 and one that cleared it 0, so 0.25 shows
    // that y is not touched.
    playerInput().inputData.axisMove = {0, 0.25f};
    Move(1, STICK + Vector2{0, 90});
    Frames(1);
    EXPECT_EQ(axisMove(), (Vector2{0, 0.25f})) << "straight up drives x only";
}

// A cancelled touch never ends, so only its cancel can let the stick go.
TEST_F(PlayerScenarioTest, ACancelledTouchReleasesTheStick) {
    HoldStick({0, 80});
    Frames(1);
    Touch(InputEvent::Type::TouchCancel, 1, STICK);
    Frames(2);
    EXPECT_EQ(axisMove(), Vector2::zero);
    EXPECT_FALSE(FindObjectOfType<JoyStick>()->isClick);
}

// The camera anchor carries the arms and the grenade point; the view must still look where the
// player faces, not at the first of them.
TEST_F(PlayerScenarioTest, TheFirstPersonViewLooksWhereThePlayerFaces) {
    const VirtualCamera* live = VirtualCamera::Live();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->lookAt.get(), nullptr);
    EXPECT_EQ(live->follow.get(), player().camTrans.get());
    EXPECT_EQ(player().camTrans->childCount(), 0);
    // For unit directions a dot product above 0.999 means less than about 2.6 degrees apart.
    EXPECT_GT(Vector3::Dot(live->PoseRotation() * Vector3::forward, player().transform().forward()), 0.999f);
}

TEST_F(PlayerScenarioTest, QueryPlayerReportsTheBody) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("player", {}, out), "");
    EXPECT_EQ(out["state"], "Idle");
    EXPECT_EQ(out["pose"], "Standing");
    EXPECT_EQ(out["grounded"], true);
    EXPECT_EQ(out["hp"], 100);
    EXPECT_EQ(out["jetEnergy"], 100.0f);
    EXPECT_EQ(out["touchControls"], true);
    EXPECT_EQ(out["position"].size(), 3u);
    // The crosshair looks down the open middle of the field at the far wall.
    EXPECT_TRUE(player().isHit);
    EXPECT_NEAR(out["crosshair"][2].get<float>(), 39.5f, 0.05f);
}

}  // namespace
