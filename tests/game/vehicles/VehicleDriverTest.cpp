#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/Entity.h"
#include "game/core/PlayArea.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/VehicleRecovery.h"
#include "game/vehicles/VehicleWreck.h"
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

// Backed up against a wall (or, flown, set down beside it) with the door it was entered by on the
// wall's side, each vehicle lets the player out on its own side of the wall, never inside or
// beyond it.
struct WallCase {
    const char* map;
    const char* wall;  // a block of the level; the vehicle backs onto its broad side facing the centre
};
constexpr WallCase WALLS[] = {
    {"Map Playground", "WallWest"}, {"Map Playground", "CoverLeft"}, {"Map Harbor", "Warehouse"},
    {"Map Town", "Fence"},          {"Map Town", "Building"},        {"Map Town", "Bus Stop"},
};
struct Flank {
    const char* vehicle;
    float halfWidth;  // m from its middle to its widest point on the door's side
};
constexpr Flank FLANKS[] = {
    {"Car", 0.9f}, {"Motorbike", 0.4f}, {"Tank", 1.75f}, {"Helicopter", 0.95f}, {"JetFighter", 4.0f},
};

// How far the open ground reaches out from a wall's face, at the height of a wing.
float Room(Vector3 face, Vector3 normal) {
    const LayerMask solid = Physics::DEFAULT_RAYCAST_LAYERS & ~LayerMask::GetMask({GameLayers::PLAYER});
    RaycastHit hit;
    const float range = 20;
    return Physics::Raycast(face + normal * 0.05f + Vector3::up * 1.2f, normal, hit, range, solid, QueryTriggerInteraction::Ignore)
               ? hit.distance
               : range;
}

TEST_P(VehicleDriverTest, LeavingAVehicleBackedAgainstAWallLandsOnItsSide) {
    for (const Flank& flank : FLANKS) {
        SCOPED_TRACE(flank.vehicle);
        Interactable* vehicle = Vehicle(flank.vehicle);
        ASSERT_NE(vehicle, nullptr);
        Rigidbody& body = *vehicle->GetComponent<Rigidbody>();
        const Vector3 parked = vehicle->transform().position();
        const Quaternion heading = vehicle->transform().rotation();
        auto place = [&](Vector3 at, Quaternion rotation) {
            vehicle->transform().SetPositionAndRotation(at, rotation);
            body.SetVelocity(Vector3::zero);
            body.SetAngularVelocity(Vector3::zero);
            Frames(10);
        };
        for (const WallCase& wall : WALLS) {
            if (std::string(wall.map) != GetParam()) continue;
            SCOPED_TRACE(wall.wall);
            const GameObject* block = GameObject::Find(wall.wall);
            ASSERT_NE(block, nullptr);
            const Vector3 centre = block->transform().position(), half = block->transform().lossyScale() * 0.5f;
            const bool alongX = half.x < half.z;
            const Vector3 normal = alongX ? Vector3{-Mathf::Sign(centre.x), 0, 0} : Vector3{0, 0, -Mathf::Sign(centre.z)};
            const Vector3 face = Vector3{centre.x, parked.y, centre.z} + normal * (alongX ? half.x : half.z);

            place(parked, heading);
            if (Room(face, normal) < 2 * flank.halfWidth + 0.6f) continue;  // it does not fit there
            Enter(*vehicle, flank.vehicle);
            // Its left side, the door it was entered by, 0.3 m off the face.
            place(face + normal * (flank.halfWidth + 0.3f), Quaternion::LookRotation(Vector3::Cross(normal, Vector3::up)));
            Leave();
            const Vector3 at = player().transform().position();
            EXPECT_GT(Vector3::Dot(at - face, normal), 0.3f) << "out on its side of the wall, at " << at.x << ", " << at.z;
            EXPECT_TRUE(PlayArea::instance->OverGround(at)) << "over the map";
            Frames(30);
            EXPECT_GT(Vector3::Dot(player().transform().position() - face, normal), 0.3f) << "and stays there";
            EXPECT_GT(player().transform().position().y, parked.y - 0.5f);
        }
        place(parked, heading);
    }
}

// Let go of GAS and the car stops gaining speed by the next physics step, in any gear: a wheel
// still spinning from the pull-away does not go on pushing.
TEST_P(VehicleDriverTest, ReleasingTheGasEndsThePushWithinOneStep) {
    Interactable* car = Vehicle("Car");
    ASSERT_NE(car, nullptr);
    Enter(*car, "Car");
    const Rigidbody& body = *car->GetComponent<Rigidbody>();
    auto along = [&] { return Vector3::Dot(body.velocity(), car->transform().forward()); };
    for (float held : {0.5f, 1.5f, 3.0f}) {
        SCOPED_TRACE(held);
        ASSERT_TRUE(UIAutomation::Press("Gas", 5));
        engine.RunFrames(static_cast<int>(held / 0.02f), 0.02f);
        UIAutomation::Release(5);
        engine.RunFrames(2, 0.02f);  // the release is read, then one step may still push
        float gained = 0, last = along();
        for (int i = 0; i < 30; ++i) {
            engine.RunFrames(1, 0.02f);
            gained = std::max(gained, along() - last);
            last = along();
        }
        EXPECT_LT(gained, 0.01f) << "m/s gained in a step off the gas";
        ASSERT_TRUE(UIAutomation::Press("Brake", 5));
        Frames(240);
        UIAutomation::Release(5);
        Frames(2);
    }
}

// Shot to pieces with the player inside, high up for the aircraft: the player is put out hurt,
// the vehicle is a dark smoking wreck that falls and that ENTER no longer offers.
TEST_P(VehicleDriverTest, ADestroyedVehicleIsAWreckThatThrowsThePlayerOutAndFalls) {
    for (const char* name : {"Car", "Helicopter", "JetFighter"}) {
        SCOPED_TRACE(name);
        Interactable* vehicle = Vehicle(name);
        ASSERT_NE(vehicle, nullptr);
        Enter(*vehicle, name);
        const bool flies = std::string(name) != "Car";
        if (flies) vehicle->transform().SetPosition(vehicle->transform().position() + Vector3{0, 25, 0});
        Frames(5);
        const float high = vehicle->transform().position().y;
        const int hp = player().entity->currentHp;
        Command("damage", {name, "100000"});
        Frames(2);
        EXPECT_FALSE(player().interacting) << "thrown out";
        EXPECT_LT(player().entity->currentHp, hp) << "hurt";
        Frames(120);
        if (flies) {
            EXPECT_LT(vehicle->transform().position().y, high - 10) << "it falls";
        }

        const auto* wreck = vehicle->GetComponent<VehicleWreck>();
        ASSERT_NE(wreck, nullptr);
        EXPECT_TRUE(wreck->smoke->isPlaying()) << "smoking";
        const auto* body = vehicle->GetComponentInChildren<MeshRenderer>();
        MaterialPropertyBlock shown;
        body->GetPropertyBlock(shown);
        EXPECT_LT(shown.GetColor(Material::COLOR).grayscale(), body->sharedMaterial()->color().grayscale() * 0.5f) << "darkened";

        Command("respawn", {});
        Frames(300);  // down on the ground
        StandByTheDoor(*vehicle, name, -1, 1.5f);
        EXPECT_FALSE(Shown("Interact")) << "no ENTER by a wreck";
        Key(KeyCode::E, true);
        Frames(2);
        Key(KeyCode::E, false);
        Frames(2);
        EXPECT_FALSE(player().interacting);
    }
}

// Off the world, far out past the airspace or left on its roof: every vehicle comes back upright
// and at rest, above where it stood, or (on its roof) upright where it lay.
TEST_P(VehicleDriverTest, EveryVehicleThatLeavesThePlayableSpaceComesBackUpright) {
    const PlayArea& area = *PlayArea::instance;
    const Vector3 far = area.Centre() + Vector3{area.max.x - area.min.x + 500, 0, 0};
    const Vector3 gone[] = {{0, -40, 0}, far, area.Centre() + Vector3{0, 600, 0}};
    for (const VehicleDoor& door : VEHICLE_DOORS) {
        SCOPED_TRACE(door.vehicle);
        Interactable* vehicle = Vehicle(door.vehicle);
        ASSERT_NE(vehicle, nullptr);
        const Vector3 home = vehicle->transform().position();
        for (const Vector3& to : gone) {
            vehicle->transform().SetPositionAndRotation(to, Quaternion::Euler(170, 30, 0));
            Frames(3);
            EXPECT_LT((vehicle->transform().position() - home).magnitude(), 1.5f) << "back above its spot";
            EXPECT_GT(vehicle->transform().up().y, 0.99f) << "upright";
            Frames(120);
            EXPECT_LT(Speed(*vehicle), 0.5f) << "and at rest";
        }
    }
    // Left on its roof, a vehicle is set back upright where it lies.
    for (const char* name : {"Car", "Tank", "Helicopter"}) {
        SCOPED_TRACE(name);
        Interactable* vehicle = Vehicle(name);
        const Vector3 roof = vehicle->transform().position() + Vector3{0, 2, 0};
        vehicle->transform().SetPositionAndRotation(roof, Quaternion::Euler(0, 40, 180));
        Frames(5 * 60);
        EXPECT_GT(vehicle->transform().up().y, 0.95f) << "righted";
        EXPECT_LT((vehicle->transform().position() - roof).magnitude(), 3) << "where it lay";
    }
}

// Flown north off the map, the jet turns back at the edge of the airspace by itself and heads
// home; nothing has to bring it back.
TEST_P(VehicleDriverTest, TheJetTurnsBackAtTheEdgeOfTheAirspace) {
    const PlayArea& area = *PlayArea::instance;
    Interactable* jet = Vehicle("JetFighter");
    ASSERT_NE(jet, nullptr);
    Enter(*jet, "JetFighter");
    ASSERT_LT(std::fabs(Mathf::DeltaAngle(jet->transform().eulerAngles().y, 0)), 1) << "parked facing north";
    jet->transform().SetPosition({area.Centre().x, area.groundTop + 40, area.max.y});
    float furthest = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        Frames(1);
        furthest = std::max(furthest, jet->transform().position().z - area.max.y);
        ASSERT_TRUE(player().interacting) << "flown, not recovered";
    }
    EXPECT_GT(furthest, PlayArea::AIRSPACE_MARGIN) << "it reached the edge";
    EXPECT_LT(furthest, PlayArea::AIRSPACE_MARGIN + 60) << "and turned back there";
    EXPECT_TRUE(area.InAirspace(jet->transform().position())) << "it flies over the map again";
}

// Flown north off the map on full lift and full forward stick, the helicopter turns back at the
// edge of the airspace by itself, as the jet does, and is never left to be recovered.
TEST_P(VehicleDriverTest, TheHelicopterTurnsBackAtTheEdgeOfTheAirspace) {
    const PlayArea& area = *PlayArea::instance;
    Interactable* helicopter = Vehicle("Helicopter");
    ASSERT_NE(helicopter, nullptr);
    Enter(*helicopter, "Helicopter");
    helicopter->transform().SetPositionAndRotation({area.Centre().x, area.groundTop + 40, area.max.y + 30}, Quaternion::identity);
    Key(KeyCode::Space, true);
    Key(KeyCode::W, true);  // leaned forward for a second, then held there: nothing levels it
    Frames(60);
    Key(KeyCode::W, false);
    float furthest = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        Frames(1);
        const Vector3 at = helicopter->transform().position();
        furthest = std::max(furthest, at.z - area.max.y);
        ASSERT_TRUE(player().interacting) << "flown, not recovered";
    }
    Key(KeyCode::Space, false);
    EXPECT_GT(furthest, PlayArea::AIRSPACE_MARGIN) << "it reached the edge";
    EXPECT_LT(furthest, PlayArea::AIRSPACE_MARGIN + 40) << "and turned back there";
    EXPECT_TRUE(area.OverGround(helicopter->transform().position())) << "it flies over the map again";
    EXPECT_LE(helicopter->transform().position().y, area.groundTop + PlayArea::FLIGHT_CEILING + 5) << "held under its ceiling";
}

INSTANTIATE_TEST_SUITE_P(Maps, VehicleDriverTest, ::testing::ValuesIn(MAP_SCENES));

// The harbour's water: a car driven off the quay is stopped by it and comes back to its spawn
// upright with the player still at the wheel; a player who wades in is brought out.
using HarbourTest = VehicleMapFixture;

TEST_P(HarbourTest, ACarDrivenIntoTheHarbourComesBackToItsSpawnUpright) {
    Interactable* car = Vehicle("Car");
    ASSERT_NE(car, nullptr);
    const Vector3 home = car->transform().position();
    Enter(*car, "Car");
    car->transform().SetPositionAndRotation({25, 0.1f, -4}, Quaternion::identity);  // facing the sea
    ASSERT_TRUE(UIAutomation::Press("Gas", 5));
    const float wet = RunUntilSeconds(10, [&] { return PlayArea::instance->Depth(car->transform().position()) > 0.3f; });
    ASSERT_LT(wet, 10) << "it reached the water";
    const auto& recovery = *car->GetComponent<VehicleRecovery>();
    float wading = -1;  // its speed after a second and a half in the water, the gas still held
    const float back = RunUntilSeconds(6, [&] {
        if (wading < 0 && recovery.TimeInWater() > 1.5f) wading = Speed(*car);
        return (car->transform().position() - home).magnitude() < 1.5f;
    });
    EXPECT_GE(wading, 0);
    EXPECT_LT(wading, 2) << "m/s: the water stops it";
    UIAutomation::Release(5);
    EXPECT_LT(back, 6) << "back at its spawn";
    EXPECT_GT(car->transform().up().y, 0.99f) << "upright";
    EXPECT_TRUE(player().interacting) << "with the player still inside";
    Frames(30);
    EXPECT_LT(PlayArea::instance->Depth(car->transform().position()), 0.01f);

    Command("teleport-player", {"0", "-2.4", "40", "0"});
    Frames(5);
    EXPECT_LT(PlayArea::instance->Depth(player().transform().position()), 0.01f) << "brought out of the water";
}

INSTANTIATE_TEST_SUITE_P(Harbour, HarbourTest, ::testing::Values("Map Harbor"));

}  // namespace
