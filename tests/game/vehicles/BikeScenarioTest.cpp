/*
 * Rides the motorbike with the on-screen controls, and also checks the HUD text, the car's lack of
 * bike buttons and the skid mark manager across map loads. SetUp loads the map and finds the seat
 * and its controller once, and Enter then puts the player beside the bike and taps Interact. Tests
 * press widgets by name, let frames pass and read the outcome from the controller, the live camera
 * or the vehicle query. Held widgets need a finger each and a matching Release.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/player/CameraController.h"
#include "game/vehicles/InteractorMotorbike.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/WheelSkidMarkManager.h"
#include "tests/game/player/PlayerFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Separate numbers let Brake and RearBrake be held at the same time.
constexpr int GAS_FINGER = 5, BRAKE_FINGER = 6, REAR_FINGER = 7;

// The shipped motorbike on the first map, reached and ridden with the on-screen controls.
struct BikeScenarioTest : PlayerFixture {
    InteractorMotorbike* seat = nullptr;
    MotorBikeController* bike = nullptr;

    void SetUp() override {
        Load();
        std::vector<InteractorMotorbike*> bikes;
        FindObjectsOfType(bikes);
        // A fatal failure here leaves SetUp before the empty list is indexed, and the test body is
        // then not run.
        ASSERT_EQ(bikes.size(), 1u);
        seat = bikes[0];
        bike = seat->controller.get();
        ASSERT_NE(bike, nullptr);
    }
    void Enter() {
        const Vector3 at = bike->transform().TransformPoint({-1.6f, 0, 0});
        const float yaw = bike->transform().eulerAngles().y + 90;
        ASSERT_EQ(AutomationCommands::Run("teleport-player", {std::to_string(at.x), std::to_string(at.y + 0.1f),
                                                              std::to_string(at.z), std::to_string(yaw)}), "");
        Frames(10);
        ASSERT_TRUE(Shown("Interact")) << "the enter button shows with the bike in reach";
        Tap("Interact");
    }
    bool Shown(const char* widget) { return UIAutomation::FindShown(widget) != nullptr; }
    void Tap(const char* widget) {
        ASSERT_TRUE(UIAutomation::Tap(widget)) << widget;
        Frames(2);
    }
    // Compares the camera objects themselves, so it holds only if the live camera is the one
    // registered for that type.
    bool LiveCameraIs(CamType type) { return VirtualCamera::Live() == CameraController::instance->VirtualCameraOf(type); }
};

}  // namespace

TEST_F(BikeScenarioTest, GettingOnShowsTheCarControlsWithTheBikesOwnAndTheChaseCamera) {
    EXPECT_FALSE(bike->isControlled) << "nothing rides it before the player gets on";
    Enter();
    EXPECT_TRUE(player().interacting);
    EXPECT_TRUE(bike->isControlled);
    EXPECT_FALSE(player().gameObject().activeSelf());
    EXPECT_TRUE(LiveCameraIs(CamType::Motorbike));
    for (const char* widget : {"Gas", "Brake", "Wheelie", "RearBrake", "Speed"}) EXPECT_TRUE(Shown(widget)) << widget;
    EXPECT_FALSE(Shown("Fire"));

    // The gas stays down through the wheelie below, so the bike is still being driven while its
    // front comes up.
    ASSERT_TRUE(UIAutomation::Press("Gas", GAS_FINGER));
    Frames(240);
    EXPECT_GT(bike->speed, 20);
    // From the bike to the camera. A dot product with forward below -2 means more than 2 units
    // behind, however the bike is turned.
    const Vector3 view = VirtualCamera::Live()->PosePosition() - bike->transform().position();
    EXPECT_LT(Vector3::Dot(view, bike->transform().forward()), -2) << "the camera rides behind";
    EXPECT_GT(view.y, 0.5f) << "and above";

    // Wheelie is a switch: one tap sets it and the next clears it. RearBrake, further down, holds
    // only while its finger is down.
    Tap("Wheelie");
    EXPECT_TRUE(bike->input.wheelie);
    // The flag changes with the tap, but the blend builds up over frames.
    Frames(60);
    EXPECT_GT(bike->wheelieBlending, 0.5f);
    Tap("Wheelie");
    EXPECT_FALSE(bike->input.wheelie);
    UIAutomation::Release(GAS_FINGER);

    ASSERT_TRUE(UIAutomation::Press("Brake", BRAKE_FINGER));
    ASSERT_TRUE(UIAutomation::Press("RearBrake", REAR_FINGER));
    Frames(2);
    EXPECT_TRUE(bike->input.rearBrake);
    // Both brakes are held from riding speed, long enough for the rear wheel to leave marks.
    Frames(240);
    EXPECT_GT(bike->rearWheelFrictionEffect.skidMarkManager->numMarks(), 0);
    UIAutomation::Release(REAR_FINGER);
    UIAutomation::Release(BRAKE_FINGER);
    Frames(2);
    EXPECT_FALSE(bike->input.rearBrake);

    Tap("Interact");
    EXPECT_FALSE(player().interacting);
    EXPECT_FALSE(bike->isControlled);
    EXPECT_TRUE(LiveCameraIs(CamType::FPS));
    EXPECT_FALSE(Shown("Wheelie"));
    // With nobody on it the bike must stay up for these frames too; 0.999 allows a lean of about
    // 2.6 degrees.
    Frames(300);
    EXPECT_GT(Vector3::Dot(bike->transform().up(), Vector3::up), 0.999f) << "parked, it stands";
}

// The speed reads in km/h as `query vehicle` reports it, and the gear is the one it reports.
TEST_F(BikeScenarioTest, TheHudShowsTheSpeedWithItsUnitAndTheGearTheQueryReports) {
    Enter();
    ASSERT_TRUE(UIAutomation::Press("Gas", GAS_FINGER));
    // The result of FindShown is used without a check, so the widget has to be on screen: call
    // this only after Enter.
    auto text = [](const char* widget) { return UIAutomation::FindShown(widget)->GetComponent<Text>()->text; };
    // Samples are taken while the bike gathers speed, so text and query are compared at several
    // speeds, not just at rest.
    for (int second = 1; second <= 6; ++second) {
        Frames(60);
        AutomationJson out;
        ASSERT_EQ(AutomationCommands::Query("vehicle", {}, out), "");
        const std::string speed = text("Speed");
        // Must come before the substr: with fewer than 5 characters the unsigned subtraction would
        // wrap round. For "42 km/h", 7 characters long, substr starts at 2 and gives " km/h".
        ASSERT_GE(speed.size(), 5u);
        EXPECT_EQ(speed.substr(speed.size() - 5), " km/h");
        // stof stops at the space, so "42 km/h" reads as 42.
        EXPECT_NEAR(std::stof(speed), out["speed"].get<float>(), 4) << speed;
        EXPECT_EQ(text("Gear"), "GEAR " + std::to_string(out["gear"].get<int>()));
    }
    UIAutomation::Release(GAS_FINGER);
}

TEST_F(BikeScenarioTest, TheCarShowsNoBikeButtons) {
    std::vector<Interactable*> vehicles;
    FindObjectsOfType(vehicles);
    for (Interactable* vehicle : vehicles)
        if (vehicle->gameObject().name.rfind("Car", 0) == 0) {
            player().Teleport(vehicle->transform().TransformPoint({-2.4f, 0.1f, 0}));
            player().Look(Quaternion::Euler(0, vehicle->transform().eulerAngles().y + 90, 0));
        }
    Frames(10);
    Tap("Interact");
    ASSERT_TRUE(player().interacting);
    EXPECT_TRUE(Shown("Gas"));
    EXPECT_FALSE(Shown("Wheelie"));
    EXPECT_FALSE(Shown("RearBrake"));
}

TEST_F(BikeScenarioTest, OneManagerOutlivesMapLoadsAndEachMapStartsWithoutTheMarksOfTheLast) {
    WheelSkidMarkManager& marks = WheelSkidMarkManager::Instance();
    // The inner call runs first, with -1 for no mark before it, and its result tells the outer
    // call which mark to continue from. That makes two marks.
    marks.AddSkidMark({0, 0, 0}, Vector3::up, 1, 0.17f, marks.AddSkidMark({0, 0, 1}, Vector3::up, 1, 0.17f, -1));
    // Without marks to begin with, the zero counts after each load would prove nothing.
    ASSERT_EQ(marks.numMarks(), 2);
    LogCapture log;
    for (const char* map : {"Map Harbor", "Map Town", "Map Playground"}) {
        SceneManager::LoadScene(map);
        Frames(30);
        EXPECT_EQ(&WheelSkidMarkManager::Instance(), &marks) << map;
        EXPECT_EQ(marks.numMarks(), 0) << map;
        // Checked apart from the count, since old geometry could stay in the mesh after the marks
        // are forgotten.
        EXPECT_EQ(marks.mesh().vertexCount(), 0) << map;
    }
    EXPECT_FALSE(log.Contains("Create new instance")) << "made once, by the first map's bike";
    std::vector<WheelSkidMarkManager*> all;
    FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
}
