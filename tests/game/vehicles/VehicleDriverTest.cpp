#include "engine/physics/Rigidbody.h"
#include "game/characters/Entity.h"
#include "game/player/PlayerController.h"
#include "tests/game/vehicles/VehicleMapFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

using VehicleDriverTest = VehicleMapFixture;

float Speed(const Interactable& vehicle) {
    const Rigidbody* body = vehicle.GetComponent<Rigidbody>();
    return body ? body->velocity().magnitude() : 0.0f;
}

// E, the gamepad's interact button: neither gets a dead player in, and one who dies at the wheel
// is put out with nothing driving on.
TEST_P(VehicleDriverTest, ADeadPlayerNeitherEntersNorDrivesNorLeaves) {
    for (const VehicleDoor& door : VEHICLE_DOORS) {
        SCOPED_TRACE(door.vehicle);
        Interactable* vehicle = Vehicle(door.vehicle);
        ASSERT_NE(vehicle, nullptr);
        StandByTheDoor(*vehicle, door.vehicle, -1, 1.5f);
        ASSERT_TRUE(Shown("Interact"));
        Command("damage", {"Player", "100000"});
        Frames(2);
        Key(KeyCode::E, true);
        Pad(GamepadButton::North, true);
        Frames(2);
        Key(KeyCode::E, false);
        Pad(GamepadButton::North, false);
        Frames(2);
        EXPECT_FALSE(player().interacting) << "refused while dead";
        Command("respawn", {});
        Frames(5);
    }

    Interactable* car = Vehicle("Car");
    ASSERT_NE(car, nullptr);
    Enter(*car, "Car");
    Key(KeyCode::W, true);
    Frames(60);
    ASSERT_GT(Speed(*car), 3);
    player().entity->GetDmg(100000, nullptr);
    Frames(2);
    EXPECT_FALSE(player().interacting) << "put out at death";
    EXPECT_TRUE(player().gameObject().activeSelf());
    Key(KeyCode::E, true);
    Frames(2);
    Key(KeyCode::E, false);
    EXPECT_FALSE(player().interacting) << "and not back in";
    Frames(180);
    Key(KeyCode::W, false);
    EXPECT_LT(Speed(*car), 0.5f) << "nothing drives on under the death view";
}

INSTANTIATE_TEST_SUITE_P(Maps, VehicleDriverTest, ::testing::ValuesIn(MAP_SCENES));

}  // namespace
