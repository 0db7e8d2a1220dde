/*
 * Scenario tests that load a scene and play its single tank through on-screen taps, keys,
 * automation commands and raw input flags, then read the resulting state back. SetUp finds the
 * tank and follows its references to the engine controller and the cannon, which the tests then
 * share. Most tests first call Enter to put the player inside, while the one about a shell
 * crossing the hull calls the gun directly. Results appear only as frames run, so each action is
 * followed by a Frames call long enough for its effect.
 */
#include <cmath>
#include <string>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/UIAutomation.h"
#include "game/catalogue/ProjectileData.h"
#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/vehicles/InteractorTank.h"
#include "game/vehicles/TankCameraController.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankGun.h"
#include "game/vehicles/TankTurretController.h"
#include "game/weapons/Projectile.h"
#include "tests/game/player/PlayerFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The shipped tank on the first map, entered, driven, aimed and fired with the on-screen controls.
struct TankScenarioTest : PlayerFixture {
    InteractorTank* tank = nullptr;
    TankEngineController* drive = nullptr;
    TankGun* gun = nullptr;

    // A failed ASSERT here keeps the test body from running, so tests can use tank, drive and gun
    // without null checks.
    void SetUp() override {
        Load();
        std::vector<InteractorTank*> tanks;
        FindObjectsOfType(tanks);
        ASSERT_EQ(tanks.size(), 1u);
        tank = tanks[0];
        drive = tank->controller.get();
        ASSERT_NE(drive, nullptr);
        gun = drive->turretController->cannonGun.get();
        ASSERT_NE(gun, nullptr);
    }
    void Enter() {
        // The spot is 3.3 to the left of the hull in its own space, and the extra 90 degrees of
        // yaw turn the player to face it. With the tank at yaw 0 the player stands at x = -3.3
        // looking along +x.
        const Vector3 at = tank->transform().TransformPoint({-3.3f, 0, 0});
        const float yaw = tank->transform().eulerAngles().y + 90;
        ASSERT_EQ(AutomationCommands::Run("teleport-player", {std::to_string(at.x), std::to_string(at.y + 0.1f),
                                                              std::to_string(at.z), std::to_string(yaw)}),
                  "");
        Frames(10);
        ASSERT_TRUE(UIAutomation::Tap("Interact"));
        Frames(2);
    }
    bool Shown(const char* widget) { return UIAutomation::FindShown(widget) != nullptr; }
    // Filters by activity and by the cannon's projectile ID, so shells that are done and rounds of
    // other weapons do not count.
    std::vector<Projectile*> Flying() {
        std::vector<Projectile*> all, flying;
        FindObjectsOfType(all);
        for (Projectile* p : all)
            if (!p->IsDeactive() && p->ID() == gun->projectileId) flying.push_back(p);
        return flying;
    }
};

TEST_F(TankScenarioTest, EnteringHandsOverControlCameraAndControlsAndLeavingParksIt) {
    Enter();
    EXPECT_TRUE(player().interacting);
    EXPECT_TRUE(drive->isControlled);
    EXPECT_FALSE(player().gameObject().activeSelf());
    EXPECT_EQ(CameraController::instance->currentCamLook.get(), tank->GetComponent<TankCameraController>());
    EXPECT_EQ(VirtualCamera::Live(), CameraController::instance->vCams.at(CamType::Car).get());
    EXPECT_TRUE(Shown("Fire"));
    EXPECT_TRUE(Shown("Brake"));

    Key(KeyCode::W, true);
    Frames(120);
    EXPECT_GT(drive->currentVelocity, 3);
    UIAutomation::Tap("Interact");  // out with W still held
    Frames(2);
    EXPECT_FALSE(player().interacting);
    EXPECT_TRUE(player().gameObject().activeSelf());
    EXPECT_FALSE(drive->isControlled);
    // W stays down for all these frames and no frame runs between its release and the check, so
    // the parking brake must have come on despite the held key.
    Frames(240);
    Key(KeyCode::W, false);
    EXPECT_TRUE(drive->parkingBrake);
}

TEST_F(TankScenarioTest, FiringLaunchesAPooledShellAtItsSpeedThatBlastsWhereTheViewAims) {
    Enter();
    Frames(240);  // the turret swings round onto the aiming mark
    const Vector3 aim = tank->GetComponent<TankCameraController>()->aimPos;
    EXPECT_GT((aim - tank->transform().position()).magnitude(), 10) << "the mark lies ahead";
    ASSERT_EQ(AutomationCommands::Run("spawn", {std::to_string(aim.x), std::to_string(aim.y + 0.1f), std::to_string(aim.z)}), "");
    Frames(2);
    std::vector<Entity*> entities;
    FindObjectsOfType(entities);
    Entity* target = nullptr;
    // The player is ruled out by its PlayerController; the 2 m radius picks out the entity just
    // spawned on the mark.
    for (Entity* e : entities)
        if (!e->GetComponent<PlayerController>() && (e->transform().position() - aim).magnitude() < 2) target = e;
    ASSERT_NE(target, nullptr);
    const int hp = target->currentHp;

    // The flag is up for a single frame, which asks for one shot.
    playerInput().inputData.fire = true;
    Frames(1);
    playerInput().inputData.fire = false;
    std::vector<Projectile*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u) << "one shell from the pool";
    EXPECT_NEAR(flying[0]->Velocity().magnitude(), flying[0]->projectileData->speed, 1);
    Frames(60);
    EXPECT_TRUE(Flying().empty()) << "the shell burst";
    EXPECT_LE(target->currentHp, hp - 100) << "the shell's own damage, not the driver's gun's";
}

// A shot is recognised by reloadTime rising from one frame to the next. The loop runs 192 frames,
// 3.2 s at 60 a second; shots at 0, T and 2T make exactly three only if the reload T is between
// about 1.07 and 1.6 s.
TEST_F(TankScenarioTest, HeldFireShootsOncePerReload) {
    Enter();
    int shots = 0;
    // Starting from the current value keeps a timer that is already running from counting as a
    // shot.
    float last = gun->reloadTime;
    playerInput().inputData.fire = true;
    for (int i = 0; i < static_cast<int>(3.2f * 60); ++i) {
        Frames(1);
        if (gun->reloadTime > last) ++shots;
        last = gun->reloadTime;
    }
    playerInput().inputData.fire = false;
    EXPECT_EQ(shots, 3);  // at once, then after each reload
}

TEST_F(TankScenarioTest, ShellsPassThroughTheTankThatFiredThem) {
    const Transform& hull = tank->transform();
    Transform& from = *gun->firePoint;
    // This moves the gun's own fire point, which Fire is then expected to launch from.
    from.SetPositionAndRotation(hull.TransformPoint({0, 1.2f, -5}), hull.rotation());  // behind, through the hull
    Projectile* shell = gun->Fire(hull.forward());
    ASSERT_NE(shell, nullptr);
    Frames(12);
    EXPECT_FALSE(shell->IsDeactive());
    // Starting 5 behind the hull's origin and ending more than 8 ahead, the shell must cover over
    // 13 in 12 frames without bursting on the way.
    EXPECT_GT(Vector3::Dot(shell->transform().position() - hull.position(), hull.forward()), 8);
}

}  // namespace

// FIRE shoves the hull back, away from the barrel, and the barrel runs back and out again.
TEST_F(TankScenarioTest, FiringRocksTheTankBackAndKicksTheBarrel) {
    Enter();
    Transform* barrel = gun->transform().Find("Recoil");
    ASSERT_NE(barrel, nullptr);
    const Vector3 rest = barrel->localPosition();
    const Rigidbody& hull = *drive->GetComponent<Rigidbody>();
    Key(KeyCode::W, true);  // rolling, off the parking brake
    Frames(90);
    // Projecting velocity on the barrel's direction makes recoil show as a drop even while the
    // tank rolls forward.
    auto along = [&] { return Vector3::Dot(hull.velocity(), gun->firePoint->forward()); };
    const float before = along();
    ASSERT_TRUE(UIAutomation::Tap("Fire"));
    float slowest = before, kick = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The lowest speed and the furthest kick are tracked separately, as the two may peak on
        // different frames.
        slowest = std::min(slowest, along());
        kick = std::max(kick, rest.z - barrel->localPosition().z);
    }
    Key(KeyCode::W, false);
    EXPECT_LT(slowest, before - 0.5f) << "the hull is shoved away from the barrel";
    EXPECT_GT(kick, 0.2f) << "the barrel runs back";
    Frames(60);
    EXPECT_NEAR((barrel->localPosition() - rest).magnitude(), 0, 1e-3f) << "and out again";
}
