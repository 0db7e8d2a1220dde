/*
 * Drives the player, the portal gun, a loose crate and a car at the portals of the loaded map and
 * checks where they end up. The fixture loads the map and looks portals up by index; a derived one
 * also equips the gun and fires it at a known wall. Tests set a pose and input, step frames, then
 * read positions and velocities back. Waiting loops stop at the awaited state or at a frame limit,
 * so a failed crossing ends in a failed check instead of a hang.
 */
#include "tests/game/player/PlayerFixture.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "game/startup/Loader.h"
#include "game/vehicles/CarDrive.h"
#include "game/world/Portal.h"
#include "game/weapons/Inventory.h"
#include "game/world/PortalControl.h"
#include "game/world/PortalTeleport.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The player and the portal pair the shipped map places at start.
struct PortalPlayerTest : PlayerFixture {
    void SetUp() override { Load(); }

    // The cast result is dereferenced unchecked, so the index must name an entry that really is a
    // Portal, and the PortalControl must still exist.
    Portal& Nth(size_t index) { return *dynamic_cast<Portal*>(PortalControl::Find(index)); }
    // Stands the player `before` metres in front of a portal, facing it, the stick held forward.
    void WalkInto(const Portal& portal, float before) {
        const Vector3 facing = portal.transform().forward();
        player().Look(Quaternion::LookRotation(-facing));
        const Vector3 at = portal.transform().position() + facing * before;
        // The portal's height is dropped for 0.1, which starts the player just above the ground
        // whatever the height of the portal's origin.
        player().Teleport({at.x, 0.1f, at.z});
        Frames(5);
        // The touch goes down a frame before it is dragged 80 up, so the stick sees a press and
        // then a move. It is still held on return, and the player keeps walking.
        Down(1, STICK);
        Frames(1);
        Move(1, STICK + Vector2{0, 80});
    }
};

}  // namespace

TEST_F(PortalPlayerTest, ThePlayerWalksThroughAndIsPushedOutAlongTheExitsFacing) {
    Portal& entry = Nth(0);
    Portal& exit = Nth(1);
    WalkInto(entry, 4);
    const Vector3 out = exit.transform().position() + exit.transform().forward() * exit.xRate;
    float pushed = 0;
    bool through = false;
    for (int i = 0; i < 120 && !through; ++i) {
        Frames(1);
        const Vector3 p = position();
        // Arrival is measured on the ground plane only, within 1 m of the point xRate in front of
        // the exit. The speed is taken in that same frame, before later movement can change it.
        through = Vector2::Distance({p.x, p.z}, {out.x, out.z}) < 1;
        if (through) pushed = Vector3::Dot(movement().velocity, exit.transform().forward());
    }
    ASSERT_TRUE(through) << "out in front of the other portal";
    EXPECT_GT(pushed, 2) << "with its own speed again along the exit's facing";
    // The stick is still held for these frames, so a player sent back would show up near the
    // entry.
    Frames(30);
    const Vector3 p = position();
    EXPECT_GT(Vector2::Distance({p.x, p.z}, {entry.transform().position().x, entry.transform().position().z}), 5)
        << "and not sent back";
}

TEST_F(PortalPlayerTest, QueryPortalsListsThePairInTheGunsOrder) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("portals", {}, out), "");
    ASSERT_GE(out["portals"].size(), 2u);
    EXPECT_EQ(out["portals"][0]["name"], "Portal A");
    EXPECT_EQ(out["portals"][0]["partner"], "Portal B");
    EXPECT_EQ(out["portals"][1]["open"], true);
    EXPECT_EQ(out["portals"][1]["facing"][2], 1.0);
}

namespace {

constexpr int PORTAL_GUN = 4;  // its place in the shipped rig's inventory

struct PortalGunTest : PortalPlayerTest {
    void SetUp() override {
        PortalPlayerTest::SetUp();
        player().Equip(PORTAL_GUN);
        // Gives the weapon change time to finish; the index check then stops a test from firing
        // some other weapon.
        Frames(60);
        ASSERT_EQ(player().inventory->EquippedIndex(), PORTAL_GUN);
    }
    // Fires once from where the player stands at (x, 30), facing the north wall, whose inner face
    // is at z 39.5.
    void FireAtNorthWall(float x) {
        // Identity looks along +z, so from z 30 the wall is 9.5 m straight ahead and the portal
        // should land at the player's own x.
        player().Look(Quaternion::identity);
        player().Teleport({x, 0.1f, 30});
        Frames(20);
        // The three phases make one whole press and release, leaving no trigger held for the next
        // shot.
        player().Fire(InputActionPhase::Started);
        player().Fire(InputActionPhase::Performed);
        player().Fire(InputActionPhase::Canceled);
        Frames(30);
    }
    static void ExpectOnNorthWall(const IPortal& portal, float x) {
        EXPECT_NEAR(portal.transform().position().x, x, 0.05f);
        // The wall face at 39.5 less the 0.1 offset gives 39.4.
        EXPECT_NEAR(portal.transform().position().z, 39.4f, 0.01f) << "0.1 m off the wall";
        EXPECT_LT((portal.transform().forward() - Vector3{0, 0, -1}).magnitude(), 1e-3f) << "facing out of it";
    }
};

}  // namespace

TEST_F(PortalGunTest, FromTheHipItMovesTheFirstPortalAndWhileAimingTheSecond) {
    FireAtNorthWall(0);
    ExpectOnNorthWall(Nth(0), 0);
    EXPECT_LT(Nth(1).transform().position().z, 0) << "the second stays where it was";

    player().TryAim(InputActionPhase::Started);
    FireAtNorthWall(5);
    // Checked after the shot, to show that the aim lasted through the teleport and the firing.
    ASSERT_TRUE(player().IsAiming());
    ExpectOnNorthWall(Nth(1), 5);
    ExpectOnNorthWall(Nth(0), 0);

    // Shot again through the first portal's own volume, it lands on the wall behind it.
    player().TryAim(InputActionPhase::Canceled);
    // The first portal now stands at z 39.4 in the line of fire. A hit on it instead of the wall
    // would place it 0.1 nearer, at about 39.3, outside the 0.01 tolerance.
    FireAtNorthWall(0);
    ExpectOnNorthWall(Nth(0), 0);
}

TEST_F(PortalGunTest, WithoutBothPortalsItDoesNothing) {
    const Vector3 first = Nth(0).transform().position();
    // Leaves the first portal in the list, so Nth(0) still works here. Once the control is
    // destroyed below, Nth can't be used, and the last shot has only to run without crashing.
    PortalControl::instance->portals.resize(1);
    FireAtNorthWall(0);
    EXPECT_EQ(Nth(0).transform().position(), first) << "fewer than two portals";
    Destroy(&PortalControl::instance->gameObject());
    Frames(1);
    FireAtNorthWall(0);  // and no portal control at all
}

// The old map goes while the loading screen is up; the overlay that lasts runs the fade out, so
// the new map is shown in the end.
TEST_F(PortalPlayerTest, TheScenePortalFadesToTheOtherMapAndTheFadeEnds) {
    Template::Find("Loader")->Instantiate();
    Frames(1);
    Loader& loader = *Loader::instance;
    std::vector<PortalTeleport*> doors;
    FindObjectsOfType(doors);
    ASSERT_EQ(doors.size(), 1u);
    // The door belongs to the old map, so it is read only before the walk; the loader is what the
    // test follows across the change.
    const PortalTeleport& door = *doors.front();
    EXPECT_EQ(door.sceneToLoad, "Map Harbor");

    const Vector3 arch = door.transform().position();
    // This door is approached along its forward, from 3 m behind it, whereas WalkInto meets a
    // portal against its facing.
    player().Look(Quaternion::LookRotation(door.transform().forward()));
    player().Teleport(arch - door.transform().forward() * 3 + Vector3{0, 0.1f, 0});
    Frames(5);
    Down(1, STICK);
    Frames(1);
    Move(1, STICK + Vector2{0, 80});
    float highest = 0;
    bool halfway = false;
    for (int i = 0; i < 600 && SceneManager::GetActiveScene().name() != "Map Harbor"; ++i) {
        Frames(1);
        const float alpha = loader.canvasGroup->alpha;
        // Needs a frame with the overlay active and alpha strictly between 0.2 and 0.8; a jump
        // from 0 straight to 1 would never set it.
        halfway = halfway || (loader.gameObject().activeSelf() && alpha > 0.2f && alpha < 0.8f);
        highest = std::max(highest, alpha);
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Map Harbor");
    EXPECT_TRUE(halfway) << "faded in, not cut to";
    EXPECT_FLOAT_EQ(highest, 1);
    Up(1);
    Frames(120);
    EXPECT_FALSE(loader.gameObject().activeSelf()) << "the loading screen is gone";
    EXPECT_FLOAT_EQ(loader.canvasGroup->alpha, 1) << "ready for a plain load";
}

TEST_F(PortalPlayerTest, TheScenePortalTakesOnlyThePlayer) {
    std::vector<PortalTeleport*> doors;
    FindObjectsOfType(doors);
    ASSERT_EQ(doors.size(), 1u);
    GameObject& crate = GameObject::Create("Crate");
    // Starts the crate 1 m above the door's origin and lets it fall there, so no player input is
    // involved.
    crate.transform().SetPosition(doors.front()->transform().position() + Vector3{0, 1, 0});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    Frames(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map Playground");
    EXPECT_TRUE(doors.front()->gameObject().activeSelf());
}

TEST_F(PortalPlayerTest, ACarDrivenIntoOnePortalDrivesOnOutOfTheOther) {
    std::vector<CarDrive*> cars;
    FindObjectsOfType(cars);
    ASSERT_FALSE(cars.empty());
    CarDrive& car = *cars.front();
    Portal& entry = Nth(0);
    Portal& exit = Nth(1);
    // Ten metres before the entry, facing it, pedal down.
    const Vector3 ahead = -entry.transform().forward();
    // Subtracting ahead * 10 puts the car on the side the portal faces. The 0.8 drop is there
    // because the portal's origin is higher than the car's should be.
    car.transform().SetPositionAndRotation(entry.transform().position() - ahead * 10 + Vector3{0, -0.8f, 0},
                                           Quaternion::LookRotation(ahead));
    car.SetControlled(true);
    bool through = false;
    for (int i = 0; i < 360 && !through; ++i) {
        // Written again before every frame, so the pedal is down in each step whatever became of
        // the input in the last one.
        car.input.throttle = 1;
        Frames(1);
        through = Vector3::Distance(car.transform().position(), exit.transform().position()) < 3;
    }
    ASSERT_TRUE(through) << "out in front of the other portal";
    for (int i = 0; i < 30; ++i) {  // the cover a few metres on stops it soon after
        car.input.throttle = 1;
        Frames(1);
    }
    const Vector3 out = car.transform().position() - exit.transform().position();
    EXPECT_GT(Vector3::Dot(out, exit.transform().forward()), 2) << "driving on away from it";
    // An up.y of 0.8 allows a tilt of about 37 degrees, enough for a bump but not for a car on its
    // side.
    EXPECT_GT(car.transform().up().y, 0.8f) << "on its wheels";
    EXPECT_GT(car.ForwardSpeed(), 3);
}
