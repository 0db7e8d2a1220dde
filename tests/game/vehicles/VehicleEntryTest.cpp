/*
 * Puts the player through getting into and out of parked vehicles, once for each map named in
 * MAP_SCENES, using the on-screen controls. The fixture loads the map, finds a vehicle by the
 * start of its name, teleports the player beside a door and taps Interact; the camera tests then
 * read the live virtual camera's pose. Vehicle state carries over within a test, so an Enter is
 * followed by a Leave before the next one.
 */
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/TankCameraController.h"
#include "game/vehicles/VehicleRecovery.h"
#include "tests/game/vehicles/VehicleMapFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

using VehicleEntryTest = VehicleMapFixture;

TEST_P(VehicleEntryTest, EnterShowsByEveryDoorFromBothSides) {
    for (const VehicleDoor& door : VEHICLE_DOORS) {
        Interactable* vehicle = Vehicle(door.vehicle);
        ASSERT_NE(vehicle, nullptr);
        for (float side : {-1.0f, 1.0f})
            for (float distance : {1.0f, 3.0f}) {
                StandByTheDoor(*vehicle, door.vehicle, side, distance);
                EXPECT_TRUE(Shown("Interact")) << door.vehicle << (side < 0 ? " left" : " right") << " at " << distance << " m";
                EXPECT_EQ(player().currentInteractable.get(), vehicle) << door.vehicle;
            }
    }
}

// Whatever was driven before, each vehicle's view starts behind it, looking at it.
TEST_P(VehicleEntryTest, EveryVehiclesViewStartsBehindItAfterEveryOther) {
    for (const VehicleDoor& now : VEHICLE_DOORS)
        for (const VehicleDoor& before : VEHICLE_DOORS) {
            // Both loops walk the same array, so equal addresses mean the same vehicle; five
            // vehicles leave twenty ordered pairs.
            if (&now == &before) continue;
            SCOPED_TRACE(std::string(now.vehicle) + " after " + before.vehicle);
            Interactable* other = Vehicle(before.vehicle);
            Interactable* vehicle = Vehicle(now.vehicle);
            ASSERT_TRUE(other && vehicle);
            // Both are recovered first because the pairs share one loaded map and an earlier drive
            // may have moved either.
            for (Interactable* parked : {other, vehicle}) parked->GetComponent<VehicleRecovery>()->Recover();  // the jet flies off
            Frames(60);
            Enter(*other, before.vehicle);
            Frames(30);
            Leave();
            Enter(*vehicle, now.vehicle);
            Frames(20);
            const VirtualCamera* live = VirtualCamera::Live();
            ASSERT_NE(live, nullptr);
            const Vector3 view = live->PoseRotation() * Vector3::forward;
            const Vector3 heading = vehicle->transform().forward();
            // Height is dropped from both directions so that a camera tilted down still passes;
            // 0.95 allows about 18 degrees of turn.
            EXPECT_GT(Vector3::Dot(Vector3{view.x, 0, view.z}.normalized(), Vector3{heading.x, 0, heading.z}.normalized()), 0.95f)
                << "behind it";
            EXPECT_GT(Vector3::Dot(view, (vehicle->transform().position() - live->PosePosition()).normalized()), 0.9f)
                << "looking at it";
            Leave();
        }
}

// In the tank, the turret aims at the point under the view's aiming mark, two thirds up.
TEST_P(VehicleEntryTest, TheTankAimsWhereItsViewsMarkIs) {
    Interactable* tank = Vehicle("Tank");
    ASSERT_NE(tank, nullptr);
    Enter(*tank, "Tank");
    Frames(30);
    const VirtualCamera* live = VirtualCamera::Live();
    const auto* aim = tank->GetComponent<TankCameraController>();
    const float fov = Camera::main() ? Camera::main()->fieldOfView : 60.0f;
    // Turns the mark's viewport height into an offset at depth one: at two thirds up with a 60
    // degree view, tan 30 is 0.577, times 2 * 2/3 - 1 gives about 0.19.
    const float up = std::tan(fov * 0.5f * Mathf::Deg2Rad) * (2 * TankCameraController::AIM_VIEWPORT_Y - 1);
    const Vector3 mark = (live->PoseRotation() * Vector3{0, up, 1}).normalized();
    EXPECT_GT(Vector3::Dot(mark, (aim->aimPos - live->PosePosition()).normalized()), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Maps, VehicleEntryTest, ::testing::ValuesIn(MAP_SCENES));

}  // namespace
