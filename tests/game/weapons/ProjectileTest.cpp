/*
 * Fires pooled rounds at box targets on the headless range and checks damage, pushes, lifetime and
 * what a round must pass over. Fire launches a round and may already hit within the call;
 * otherwise Step carries it on until it hits or its life runs out, after which it reports itself
 * deactive. Targets start with 100 hit points, so the remaining figure tells both the damage and
 * the number of hits. The last test leaves projectiles aside and follows a glowing material over
 * time.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/weapons/EmissionObject.h"
#include "tests/game/weapons/ProjectileRange.h"

using namespace Orvan::Kel::FPS;
using eng::GameObject;
using eng::Vector3;

namespace {

// The test framework builds a new fixture for each test, so no round, pool or target carries over.
struct ProjectileTest : ::testing::Test, ProjectileRange {};

}  // namespace

// The Part's rule: the weapon in the shooter's hand sets the damage, else the projectile's own.
TEST_F(ProjectileTest, ATargetWithinTheCastIsHitOnTheLaunchFrameForTheShootersDamage) {
    struct Case {
        bool shooter;
        std::optional<int> weapon;
        int damage;
    };
    // A held weapon's 35 replaces the bullet's 5; a shooter whose controller reports no weapon,
    // and a shot with no shooter, both keep the 5.
    for (const Case c : {Case{true, 35, 35}, Case{true, std::nullopt, 5}, Case{false, std::nullopt, 5}}) {
        Entity& target = Target({0, 1, 5});
        Entity* shooter = nullptr;
        if (c.shooter) {
            GameObject& body = GameObject::Create("Shooter");
            shooter = &body.AddComponent<Entity>();
            body.AddComponent<ArmedController>().weaponDamage = c.weapon;
        }
        Projectile& shot = Fire(BULLET, {0, 1, 0}, {0, 0, 30}, shooter);
        EXPECT_TRUE(shot.IsDeactive()) << "hit before any step";
        EXPECT_FALSE(shot.gameObject().activeSelf()) << "back in the pool";
        EXPECT_EQ(target.CurrentHP(), 100 - c.damage);
        // The old target has to be gone before the next pass puts a new one in the same place.
        eng::Destroy(&target.gameObject());
        Step();
    }
}

TEST_F(ProjectileTest, AHitPushesALooseBodyAwayFromTheSurfaceByTheBulletsSpeed) {
    Entity& crate = Target({0, 1, 20}, {1, 1, 1}, true);
    eng::Rigidbody& body = *crate.GetComponent<eng::Rigidbody>();
    // There is no ground here, so with gravity the crate would fall out of the bullet's line.
    body.SetUseGravity(false);
    Fire(BULLET, {0, 1, 0}, {0, 0, 50});
    Step(12);  // 10 m ahead after 10 steps, then one step of push
    // 50 N along the bullet for one 0.02 s step on 1 kg: 1 m/s.
    EXPECT_NEAR(body.velocity().z, 1.0f, 0.05f);
    EXPECT_NEAR(body.velocity().x, 0, 1e-3f);
    EXPECT_EQ(crate.CurrentHP(), 95);
}

// At 300 m/s a round moves 6 m a step, more than the walls are thick but less than it looks ahead.
TEST_F(ProjectileTest, AFastRoundNeverPassesAThinWall) {
    // The distances fall at different points of the 6 m stride, for example 4.5 m into it for 10.5
    // and 1.2 m for 61.2, so the wall is met early as well as late in a step.
    for (float distance : {10.5f, 16.1f, 23.9f, 47.0f, 61.2f}) {
        Entity& wall = Target({0, 1, distance}, {4, 4, 0.02f});
        Projectile& shot = Fire(BULLET, {0, 1, 0}, {0, 0, 300});
        for (int i = 0; i < 30 && !shot.IsDeactive(); ++i) {
            Step();
            EXPECT_LT(shot.transform().position().z, distance) << "passed the wall at " << distance;
        }
        EXPECT_EQ(wall.CurrentHP(), 95) << distance;
        eng::Destroy(&wall.gameObject());
    }
}

TEST_F(ProjectileTest, AShotThatHitsNothingEndsAfterHalfItsLifeAndClearsItsTrail) {
    engine.AddSystem<eng::RenderSystem>(eng::RenderOptions{.headless = true});  // trails advance with the frame
    GameObject& trailed = pool->Get<Projectile>(BULLET)->gameObject();
    auto& trail = trailed.AddComponent<eng::TrailRenderer>();
    trailed.GetComponent<BulletProjectile>()->trail = &trail;
    Projectile& shot = Fire(BULLET, {0, 1, 0}, {0, 0, 10});
    // The trail was put on one particular round, so the test means nothing unless Fire hands out
    // that same one.
    ASSERT_EQ(&shot.gameObject(), &trailed);
    engine.RunFrames(3, 1.0f / 60);
    EXPECT_GT(trail.positionCount(), 0);
    int frames = 3;
    // The life is 2 s and each frame takes off twice 1/60 s, so the round ends after about 60
    // frames. The limit of 200 keeps a round that never ends from hanging the test.
    while (!shot.IsDeactive() && frames < 200) {
        engine.Frame(1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.05f) << "life counted down twice a frame";
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(ProjectileTest, TheShootersOwnCollidersAreNeverHit) {
    GameObject& body = GameObject::Create("Shooter");
    body.transform().SetPosition({0, 1, 1});
    body.AddComponent<eng::SphereCollider>().SetRadius(0.5f);  // ahead of the muzzle, like a bot's arm
    Entity& shooter = body.AddComponent<Entity>();
    // This entity never goes through SetUp, so its hit points are given by hand.
    shooter.currentHp = 100;
    Entity& target = Target({0, 1, 8});
    Fire(BULLET, {0, 1, 0}, {0, 0, 30}, &shooter);
    Step(5);
    EXPECT_EQ(shooter.CurrentHP(), 100);
    EXPECT_EQ(target.CurrentHP(), 95);
}

TEST_F(ProjectileTest, ARocketDamagesEveryEntityInItsBlastOnceAndThrowsLooseBodies) {
    Target({0, -0.5f, 0}, {40, 1, 40});  // the ground it strikes
    Entity& near = Target({1, 0.5f, 0});
    // One hit of 40 leaves 60; counting each collider would leave 20.
    near.gameObject().AddComponent<eng::SphereCollider>().SetRadius(0.6f);  // two colliders, one hit
    Entity& loose = Target({0, 0.5f, -2}, {1, 1, 1}, true);
    Entity& far = Target({6, 0.5f, 0});
    GameObject& shooterBody = GameObject::Create("Shooter");
    // At 1.5 m it is closer to the blast than the loose crate, which is hurt at 2 m, so only being
    // the shooter can spare it.
    shooterBody.transform().SetPosition({-1.5f, 0.5f, 0});
    shooterBody.AddComponent<eng::SphereCollider>().SetRadius(0.4f);
    Entity& shooter = shooterBody.AddComponent<Entity>();
    shooter.currentHp = 100;

    Fire(ROCKET, {0, 6, 0}, {0, -20, 0}, &shooter);
    // The rocket drops 0.4 m a step, so 20 steps cover 8 m, more than its 6 m of height.
    Step(20);
    EXPECT_EQ(near.CurrentHP(), 60);
    EXPECT_EQ(loose.CurrentHP(), 60);
    EXPECT_EQ(far.CurrentHP(), 100) << "outside the blast";
    EXPECT_EQ(shooter.CurrentHP(), 100) << "the shooter's own rocket spares it";
    EXPECT_LT(loose.GetComponent<eng::Rigidbody>()->velocity().z, -0.5f) << "thrown away from the blast";
}

// Rounds with a body of their own (grenades) also hit by touching, but never each other.
TEST_F(ProjectileTest, ABodiedRoundHitsByContactButNeverStopsOnAnotherRound) {
    Entity& wall = Target({0, 1, 6}, {4, 4, 0.5f});
    // The slug's cast distance is 0, so touching the wall is its only way to hit. It moves 0.2 m a
    // step and reaches the wall within the 40 steps.
    Projectile& slug = Fire(SLUG, {0, 1, 0}, {0, 0, 10});
    Step(40);
    EXPECT_TRUE(slug.IsDeactive());
    EXPECT_EQ(wall.CurrentHP(), 93);

    // This lane at x = 3 passes beside the wall, which ends at x = 2. The resting round has no
    // gravity and hovers in the other's path.
    Projectile& resting = Fire(SLUG, {3, 1, 3}, {});
    Projectile& moving = Fire(SLUG, {3, 1, 0}, {0, 0, 10});
    Step(20);  // they meet and bounce
    EXPECT_FALSE(resting.IsDeactive());
    EXPECT_FALSE(moving.IsDeactive());
}

TEST_F(ProjectileTest, TheGlowSwellsToItsRangeAndBack) {
    GameObject& glowing = GameObject::Create("Glow");
    eng::MeshRenderer& renderer = eng::CreatePrimitive(eng::PrimitiveType::Sphere, eng::Color::white, "Tip", &glowing.transform());
    renderer.material()->SetColor(eng::Material::EMISSION_COLOR, {0.5f, 0.25f, 0, 1});
    glowing.AddComponent<EmissionObject>();
    float brightest = 0;
    for (int i = 0; i < 120; ++i) {
        engine.Frame(1.0f / 60);
        brightest = std::max(brightest, renderer.material()->GetColor(eng::Material::EMISSION_COLOR).r);
    }
    EXPECT_NEAR(brightest, 1.5f, 0.05f) << "three times the start after 2 s";
    // Together with the 120 frames above this is about 3.9 s, close to the bottom of a swing that
    // takes 2 s each way.
    engine.RunFrames(115, 1.0f / 60);
    EXPECT_LT(renderer.material()->GetColor(eng::Material::EMISSION_COLOR).r, 0.1f) << "and back down";
}
