#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/TankCameraController.h"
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

// Whatever was driven before, the tank's view starts behind its hull looking at it, and the shells
// go where the view's aiming mark is.
TEST_P(VehicleEntryTest, TheTanksViewLooksAtTheTankAfterEveryOtherVehicle) {
    Interactable* tank = Vehicle("Tank");
    ASSERT_NE(tank, nullptr);
    for (const char* before : {"Car", "Motorbike", "Helicopter", "JetFighter"}) {
        SCOPED_TRACE(before);
        Interactable* other = Vehicle(before);
        ASSERT_NE(other, nullptr);
        Enter(*other, before);
        Frames(60);
        Leave();
        Enter(*tank, "Tank");
        Frames(30);
        const VirtualCamera* live = VirtualCamera::Live();
        ASSERT_NE(live, nullptr);
        const Vector3 eye = live->PosePosition();
        const Vector3 view = live->PoseRotation() * Vector3::forward;
        const Vector3 heading = tank->transform().forward();
        EXPECT_GT(Vector3::Dot(Vector3{view.x, 0, view.z}.normalized(), heading), 0.95f) << "behind the hull";
        const Vector3 toTank = (tank->transform().position() - eye).normalized();
        EXPECT_GT(Vector3::Dot(view, toTank), 0.9f) << "looking at the tank";

        const auto* aim = tank->GetComponent<TankCameraController>();
        const float fov = Camera::main() ? Camera::main()->fieldOfView : 60.0f;
        const float up = std::tan(fov * 0.5f * Mathf::Deg2Rad) * (2 * TankCameraController::AIM_VIEWPORT_Y - 1);
        const Vector3 mark = (live->PoseRotation() * Vector3{0, up, 1}).normalized();
        EXPECT_GT(Vector3::Dot(mark, (aim->aimPos - eye).normalized()), 0.999f) << "the turret aims under the mark";
        Leave();
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, VehicleEntryTest, ::testing::ValuesIn(MAP_SCENES));

}  // namespace
