/*
 * Flies the helicopter and the jet with the on-screen controls and compares the player, camera,
 * team, widgets and vehicle query before and after each change. Find picks an aircraft by its
 * interactor type, Enter teleports the player beside it and taps Interact, and a second tap on the
 * same widget gets the player out. Touches go in through UIAutomation or the player fixture, and
 * their effects are read only after Frames has stepped the game. A finger that is pressed stays
 * down across those frames until it is released under the same number.
 */
#include <string>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UIAutomation.h"
#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/vehicles/InteractorHelicopter.h"
#include "game/vehicles/InteractorJetFighter.h"
#include "tests/game/player/PlayerFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Two different fingers, so the stick can be dragged while Lift stays held.
constexpr int THROTTLE_FINGER = 5, STICK_FINGER = 1;

// The shipped helicopter and jet on the first map, reached, flown and left with the on-screen
// controls.
struct AircraftScenarioTest : PlayerFixture {
    void SetUp() override { Load(); }

    template <class Interactor>
    Interactor& Find() {
        // A wrong count is recorded but does not end the function, so the element is taken with
        // at(): with none found it throws instead of reading past the end.
        std::vector<Interactor*> found;
        FindObjectsOfType(found);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    void Enter(InteractorAircraft& aircraft) {
        // The spot is in the aircraft's own space, so it follows its heading. With the aircraft at
        // yaw 0 the player stands at x -5.5 and needs yaw 90, toward +x, to face it.
        const Vector3 at = aircraft.transform().TransformPoint({-5.5f, 0, 0});
        const float yaw = aircraft.transform().eulerAngles().y + 90;
        ASSERT_EQ(AutomationCommands::Run("teleport-player", {std::to_string(at.x), std::to_string(at.y + 0.1f),
                                                               std::to_string(at.z), std::to_string(yaw)}),
                  "");
        // The button depends on what is in reach, so the game needs some frames after the teleport
        // before it is looked for.
        Frames(10);
        ASSERT_TRUE(Shown("Interact")) << "the enter button shows with the aircraft in reach";
        Tap("Interact");
    }
    bool Shown(const char* widget) { return UIAutomation::FindShown(widget) != nullptr; }
    void Tap(const char* widget) {
        ASSERT_TRUE(UIAutomation::Tap(widget)) << widget;
        Frames(2);
    }
    CamType LiveCamera() {
        const VirtualCamera* live = VirtualCamera::Live();
        for (const auto& [type, camera] : CameraController::instance->vCams)
            if (camera.get() == live) return type;
        // FPS is also the answer when the live camera is not among vCams.
        return CamType::FPS;
    }
    AutomationJson Vehicle() {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("vehicle", {}, out), "");
        return out;
    }
};

// Both fly with the helicopter camera and their own look, on the player's team, and leaving
// gives the player's look a sensitivity of 1 whatever it was; entering leaves it be.
TEST_F(AircraftScenarioTest, EnteringAndLeavingEitherAircraftSwitchesEverythingTogether) {
    // Holds what differs between the two aircraft; the checks in the loop are shared.
    struct Case {
        InteractorAircraft* aircraft;
        const char* kind;
        const char* throttle;
    };
    for (const Case& c : {Case{&Find<InteractorHelicopter>(), "Helicopter", "Lift"},
                          Case{&Find<InteractorJetFighter>(), "JetFighter", "Thrust"}}) {
        SCOPED_TRACE(c.kind);
        CameraLookInf& onFoot = *CameraController::instance->playerCamLook;
        // Set again on each pass, because leaving the aircraft before has made it 1. A value other
        // than 1 lets the checks tell "left alone" from "reset".
        onFoot.LookSensivity(0.3f);
        Enter(*c.aircraft);
        EXPECT_TRUE(c.aircraft->Flight()->canControl);
        EXPECT_FALSE(player().gameObject().activeSelf());
        EXPECT_EQ(LiveCamera(), CamType::Helicopter);
        EXPECT_EQ(CameraController::instance->currentCamLook.get(), c.aircraft->GetComponent<CameraLookFly>());
        EXPECT_EQ(c.aircraft->GetComponent<Entity>()->teamName, TeamName::Allies);
        EXPECT_FLOAT_EQ(onFoot.sensitivity.x, 0.3f);
        EXPECT_TRUE(Shown(c.throttle));
        EXPECT_FALSE(Shown("Fire"));
        EXPECT_EQ(Vehicle()["kind"], c.kind);

        Tap("Interact");
        EXPECT_FALSE(c.aircraft->Flight()->canControl);
        EXPECT_TRUE(player().gameObject().activeSelf());
        EXPECT_EQ(LiveCamera(), CamType::FPS);
        EXPECT_EQ(CameraController::instance->currentCamLook.get(), &onFoot);
        EXPECT_EQ(c.aircraft->GetComponent<Entity>()->teamName, TeamName::None);
        EXPECT_EQ(onFoot.sensitivity, Vector2(1, 1));
        EXPECT_TRUE(Shown("Fire"));
        EXPECT_FALSE(Shown(c.throttle));
        EXPECT_EQ(Vehicle()["kind"], "None");
    }
}

// A new player's flight: up on LIFT, across the field on the stick, and down again; the rotor
// loop runs only while it is flown.
TEST_F(AircraftScenarioTest, TheHelicopterTakesOffOnLiftFliesOnTheStickAndSetsDown) {
    InteractorHelicopter& helicopter = Find<InteractorHelicopter>();
    Enter(helicopter);
    const Vector3 start = helicopter.transform().position();
    ASSERT_TRUE(UIAutomation::Press("Lift", THROTTLE_FINGER));
    Frames(150);
    UIAutomation::Release(THROTTLE_FINGER);
    Frames(2);
    AutomationJson flying = Vehicle();
    EXPECT_GT(flying["altitude"].get<float>(), start.y + 5);
    EXPECT_EQ(flying["control"], true);
    EXPECT_GT(flying["speed"].get<float>(), 1);

    // Lean forward on the stick a moment, then straighten up, holding LIFT to stay up.
    ASSERT_TRUE(UIAutomation::Press("Lift", THROTTLE_FINGER));
    Down(STICK_FINGER, STICK);
    // The touch lands first and moves a frame later, so the 80 units count as a drag from where it
    // landed.
    Frames(1);
    Move(STICK_FINGER, STICK + Vector2{0, 80});
    Frames(60);
    Move(STICK_FINGER, STICK - Vector2{0, 80});
    Frames(60);
    Up(STICK_FINGER);
    Frames(60);
    UIAutomation::Release(THROTTLE_FINGER);
    const Vector3 moved = helicopter.transform().position() - start;
    // The dot product keeps only the part along the final heading: a move of (3, 10, 4) with
    // forward (0, 0, 1) counts as 4, so climbing or drifting sideways in level flight does not
    // pass for flying forward.
    EXPECT_GT(Vector3::Dot(moved, helicopter.transform().forward()), 2) << "it flew forward";

    Frames(600);  // no throttle: it comes down
    // The allowance is one unit above the starting height, well under the climb of more than 5
    // checked earlier.
    EXPECT_LT(helicopter.transform().position().y, start.y + 1);
    Tap("Interact");
    EXPECT_TRUE(player().gameObject().activeSelf());
}

}  // namespace
