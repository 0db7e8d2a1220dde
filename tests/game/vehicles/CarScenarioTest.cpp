/*
 * Drives the car by touch and by keyboard and checks that control, camera, team, widgets and
 * player visibility change together on entering and leaving. Other tests cover where the player is
 * put down, a car that dies or falls off the world, the camera's return and the automation
 * queries. SetUp finds the car's interactor and its CarDrive, which the tests read directly, while
 * commands, touches and keys supply the input. Enter builds on StandBesideTheCar, because Interact
 * is shown only with a vehicle in reach, and frames must pass between an input and the check of
 * its effect.
 */
#include <cmath>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UIAutomation.h"
#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/player/UIInputManager.h"
#include "game/vehicles/CameraLookCar.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/InteractorCar.h"
#include "tests/game/player/PlayerFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Used for Gas and for Brake, so one pedal has to be released before the other is pressed.
constexpr int GAS_FINGER = 5;

// The shipped car on the first map, reached and driven with the on-screen controls.
struct CarScenarioTest : PlayerFixture {
    InteractorCar* car = nullptr;
    CarDrive* drive = nullptr;

    void SetUp() override {
        Load();
        std::vector<InteractorCar*> cars;
        FindObjectsOfType(cars);
        ASSERT_EQ(cars.size(), 1u);
        car = cars[0];
        drive = car->controller.get();
        ASSERT_NE(drive, nullptr);
    }
    // Beside the driver's door, looking at the car.
    void StandBesideTheCar() {
        // Local x is negative on the car's left. A car at yaw 0 has the player at x -2.4, turned
        // to yaw 90 and so looking along +x at it.
        const Vector3 at = car->transform().TransformPoint({-2.4f, 0, 0});
        const float yaw = car->transform().eulerAngles().y + 90;
        Run("teleport-player", {std::to_string(at.x), std::to_string(at.y + 0.1f), std::to_string(at.z), std::to_string(yaw)});
        Frames(10);
    }
    // The command answers with an error text, empty on success. A failure here ends only this
    // helper; the calling test goes on.
    void Run(const char* command, const std::vector<std::string>& args) {
        ASSERT_EQ(AutomationCommands::Run(command, args), "") << command;
    }
    bool Shown(const char* widget) { return UIAutomation::FindShown(widget) != nullptr; }
    void Tap(const char* widget) {
        ASSERT_TRUE(UIAutomation::Tap(widget)) << widget;
        Frames(2);
    }
    void Enter() {
        StandBesideTheCar();
        ASSERT_TRUE(Shown("Interact")) << "the enter button shows with the car in reach";
        Tap("Interact");
    }
    CamType LiveCamera() {
        const VirtualCamera* live = VirtualCamera::Live();
        for (const auto& [type, camera] : CameraController::instance->vCams)
            if (camera.get() == live) return type;
        // Also returned when no camera in vCams is the live one.
        return CamType::FPS;
    }
    TeamName Team() { return car->GetComponent<Entity>()->teamName; }
};

TEST_F(CarScenarioTest, EnteringAndLeavingSwitchControlCameraVisibilityTeamAndControlsTogether) {
    // Shows that the button is hidden at first, so its appearance in Enter comes from standing by
    // the car.
    EXPECT_FALSE(Shown("Interact")) << "no vehicle in reach at the spawn point";
    Enter();
    EXPECT_TRUE(player().interacting);
    EXPECT_TRUE(drive->IsControlled());
    EXPECT_FALSE(player().gameObject().activeSelf());
    EXPECT_EQ(LiveCamera(), CamType::Car);
    EXPECT_EQ(CameraController::instance->currentCamLook.get(), car->GetComponent<CameraLookCar>());
    EXPECT_EQ(Team(), TeamName::Allies);
    EXPECT_TRUE(Shown("Gas"));
    EXPECT_TRUE(Shown("Brake"));
    EXPECT_FALSE(Shown("Fire"));

    // Hold the gas, then get out with it still held: the empty car must not drive on.
    ASSERT_TRUE(UIAutomation::Press("Gas", GAS_FINGER));
    Frames(120);
    // The car has to be moving when the player gets out, or coming to rest afterwards would show
    // nothing.
    EXPECT_GT(drive->speed, 20);
    Tap("Interact");
    EXPECT_FALSE(player().interacting);
    EXPECT_FALSE(drive->IsControlled());
    EXPECT_TRUE(player().gameObject().activeSelf());
    EXPECT_EQ(LiveCamera(), CamType::FPS);
    EXPECT_EQ(CameraController::instance->currentCamLook.get(), CameraController::instance->playerCamLook.get());
    EXPECT_EQ(Team(), TeamName::None);
    EXPECT_TRUE(Shown("Fire"));
    EXPECT_FALSE(Shown("Gas"));
    // Read while the finger is still on the gas: the release comes only after this check.
    EXPECT_FLOAT_EQ(drive->input.throttle, 0);
    UIAutomation::Release(GAS_FINGER);
    Frames(600);
    EXPECT_LT(drive->speed, 0.5f) << "the empty car comes to rest on its handbrake";
    // A second look at the position catches a slow creep that the speed limit above would let
    // through.
    const Vector3 parked = car->transform().position();
    Frames(120);
    EXPECT_LT((car->transform().position() - parked).magnitude(), 0.05f) << "and stays";
}

TEST_F(CarScenarioTest, LeavingPutsThePlayerBackWhereItGotInTurnedWithTheCar) {
    Enter();
    // Where the hidden player stands in the car's space, taken before the car is moved.
    const Vector3 offset = car->transform().InverseTransformPoint(player().transform().position());
    // Moved and turned, so that neither the old world position nor an unturned offset can pass. An
    // offset of (-2.4, 0, 0) from a car at (10, 0, 6) with yaw 90 leads to (10, 0, 8.4).
    car->transform().SetPositionAndRotation(car->transform().position() + Vector3{0, 0, 6}, Quaternion::Euler(0, 90, 0));
    Frames(30);
    Tap("Interact");
    // Uses the car's pose after the exit, so any settling during the frames between is allowed
    // for.
    const Vector3 expected = car->transform().TransformPoint(offset);
    EXPECT_LT((player().transform().position() - expected).magnitude(), 0.3f);
    // DeltaAngle takes the short way round, so 359 and 1 differ by 2, not 358. A car at yaw 90
    // gives an expected player yaw of 180.
    EXPECT_NEAR(Mathf::DeltaAngle(player().transform().eulerAngles().y, car->transform().eulerAngles().y + 90), 0, 2);
    EXPECT_NEAR(player().transform().eulerAngles().x, 0, 0.01f) << "level, whatever the car's pitch";
}

TEST_F(CarScenarioTest, LeavingBesideAWallPutsThePlayerInTheNearestFreeSpot) {
    Enter();
    // A wall where the player got in.
    GameObject& wall = GameObject::Create("Wall");
    // The wall is 1.2 wide, so around x -2.4 it covers -3 to -1.8 in the car's space, and around
    // height 1.5 it reaches from 0 to 3.
    wall.transform().SetPositionAndRotation(car->transform().TransformPoint({-2.4f, 1.5f, 0}), car->transform().rotation());
    wall.AddComponent<BoxCollider>().SetSize({1.2f, 3, 8});
    // Lets the new collider take its place before the exit looks for room.
    Frames(2);
    Tap("Interact");
    const Vector3 at = player().transform().position();
    const Vector3 local = wall.transform().InverseTransformPoint(at);
    // Half the wall's size plus a margin of 0.35 on each side. Both axes must be within it to
    // count as inside: a player at local z 5 is past the wall's end and free, even with x at 0.
    EXPECT_FALSE(std::fabs(local.x) < 0.6f + 0.35f && std::fabs(local.z) < 4 + 0.35f) << "not inside the wall";
    EXPECT_LT((at - car->transform().position()).magnitude(), 4) << "still beside the car";
    // Time to fall, had the spot no ground under it.
    Frames(30);
    EXPECT_GT(player().transform().position().y, -0.1f);
}

TEST_F(CarScenarioTest, ACarThatDiesWithThePlayerInsidePutsThePlayerOutFirst) {
    Enter();
    ASSERT_TRUE(player().interacting);
    // Interact is not tapped in this test: the car's death alone has to put the player out.
    Run("damage", {"Car", "100000"});
    Frames(2);
    EXPECT_FALSE(player().interacting);
    EXPECT_TRUE(player().gameObject().activeSelf());
    EXPECT_EQ(LiveCamera(), CamType::FPS);
    EXPECT_FALSE(drive->IsControlled());
}

// Falling off the world, occupied or not, brings it back above its first spot, upright and at
// rest: kept, the fall's speed would slam it down and roll it onto its roof.
TEST_F(CarScenarioTest, ACarBelowTheWorldReappearsAboveWhereItStarted) {
    // Speed and tumbled pose are both set before a single frame runs, so the checks see the reset
    // itself and not a car that has had time to settle. The roll of 160 degrees leaves it nearly
    // upside down, so being upright must come from the reset.
    drive->rigidbody()->SetVelocity({3, -30, 0});
    car->transform().SetPositionAndRotation({0, -21, 0}, Quaternion::Euler(0, 0, 160));
    Frames(1);
    const Vector3 at = car->transform().position();
    EXPECT_NEAR(at.x, car->spawnPos.x, 0.2f);
    EXPECT_NEAR(at.y, car->spawnPos.y + 1, 0.7f);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_LT(drive->rigidbody()->velocity().magnitude(), 0.5f);
}

// Stop dragging and the camera swings back behind the car after a second; reversing it looks
// down the road behind.
TEST_F(CarScenarioTest, TheCarCameraSwingsBackAheadOrBehindAsTheCarGoes) {
    Enter();
    auto* look = car->GetComponent<CameraLookCar>();
    look->targetTrans->SetLocalRotation(Quaternion::Euler(0, 70, 0));  // as a drag left it
    ASSERT_TRUE(UIAutomation::Press("Gas", GAS_FINGER));
    Frames(30);
    // The first reading falls inside the pause, when the view must still be near the 70 degrees it
    // was given; the second comes 240 frames later.
    EXPECT_GT(Quaternion::Angle(look->targetTrans->rotation(), car->transform().rotation()), 60) << "not before the pause";
    Frames(240);
    EXPECT_LT(Quaternion::Angle(look->targetTrans->rotation(), car->transform().rotation()), 10);
    UIAutomation::Release(GAS_FINGER);
    ASSERT_TRUE(UIAutomation::Press("Brake", GAS_FINGER));
    // The brake first has to stop the car before it reverses, so this wait covers both and the
    // swing of the camera after them.
    Frames(600);
    // Fatal, because the view check below makes sense only in reverse.
    ASSERT_LT(drive->DriveDirection(), 0);
    const Vector3 view = look->targetTrans->forward();
    // Below -0.9 the view is more than about 154 degrees away from the car's nose.
    EXPECT_LT(Vector3::Dot(view, car->transform().forward()), -0.9f) << "facing where the car goes";
    UIAutomation::Release(GAS_FINGER);
}

// Keyboard and mouse: E gets in and out, W drives, A and D steer, Space brakes, L switches the lights.
TEST_F(CarScenarioTest, TheKeyboardEntersDrivesAndLeaves) {
    Key(KeyCode::Tab, true);
    Frames(1);
    Key(KeyCode::Tab, false);
    StandBesideTheCar();
    // The frame after the release lets the key be seen as up, so the next press of it counts as a
    // new one.
    auto press = [&](KeyCode key, int frames) {
        Key(key, true);
        Frames(frames);
        Key(key, false);
        Frames(1);
    };
    press(KeyCode::E, 1);
    ASSERT_TRUE(player().interacting);
    // W and D overlap, so they are set by hand instead of with press, which releases its key
    // before it returns.
    Key(KeyCode::W, true);
    Key(KeyCode::D, true);
    Frames(90);
    EXPECT_GT(drive->speed, 15);
    EXPECT_GT(drive->rigidbody()->angularVelocity().y, 0.1f) << "D turns right";
    Key(KeyCode::W, false);
    Key(KeyCode::D, false);
    // The speed was above 15 before this and has to be below it afterwards, so the same limit
    // shows the braking.
    press(KeyCode::Space, 60);
    EXPECT_LT(drive->speed, 15);
    press(KeyCode::E, 1);
    EXPECT_FALSE(player().interacting);
    EXPECT_FALSE(drive->IsControlled());

    // Looked up while the lights are still on and kept, so the checks do not have to find an
    // inactive object.
    Transform* lights = car->transform().Find("Lights");
    ASSERT_NE(lights, nullptr);
    // Held for ten frames but switched once: a toggle repeated on each of those frames would end
    // with the lights on again.
    press(KeyCode::L, 10);
    EXPECT_FALSE(lights->gameObject().activeSelf()) << "L switches the lights off";
    press(KeyCode::L, 1);
    EXPECT_TRUE(lights->gameObject().activeSelf());
}

TEST_F(CarScenarioTest, QueriesReportTheCarsAndTheOneThePlayerDrives) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("vehicles", {}, out), "");
    std::vector<std::string> kinds;
    for (const auto& vehicle : out["vehicles"]) {
        kinds.push_back(vehicle["kind"]);
        EXPECT_EQ(vehicle["occupied"], false);
    }
    // The motorbike reports Car, so the car's controls serve it.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Car", "Car", "Helicopter", "JetFighter", "Tank"}));
    // On foot the query still succeeds and reports the kind "None" instead of returning an error.
    ASSERT_EQ(AutomationCommands::Query("vehicle", {}, out), "");
    EXPECT_EQ(out["kind"], "None");
    Enter();
    ASSERT_EQ(AutomationCommands::Query("vehicle", {}, out), "");
    EXPECT_EQ(out["kind"], "Car");
    EXPECT_EQ(out["control"], true);
    // No pedal has been touched yet, so these are the values of a standing car: first gear, facing
    // forward.
    EXPECT_EQ(out["gear"], 1);
    EXPECT_EQ(out["driveDirection"], 1.0f);
}

}  // namespace
