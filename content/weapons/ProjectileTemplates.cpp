/*
 * Builds eight projectile templates out of primitive parts, components and data records, and lists
 * them in a table indexed by projectile number. Each builder shapes a root object and calls Wire
 * to add the projectile component with its number and ProjectileData record; those that leave a
 * streak also add a trail. RegisterProjectileTemplates has to run before ProjectileTemplates,
 * which looks the same names up again. A new projectile needs a number, a builder, a registration
 * and a table entry.
 */
#include "content/weapons/ProjectileTemplates.h"

#include "content/sandbox/BotParts.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/ProjectileData.h"
#include "game/audio/SoundHandler.h"
#include "game/bots/ToiletAxitBomb.h"
#include "game/weapons/BulletProjectile.h"
#include "game/weapons/EmissionObject.h"
#include "game/weapons/ExplosiveBullet.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/ToiletLaserProjectile.h"
#include "game/core/GameLayers.h"
#include "game/world/SimpleTransient.h"

using eng::Color;
using eng::PrimitiveType;
using Orvan::Kel::Monet::ProjectileData;
namespace FPS = Orvan::Kel::FPS;

// The rounds carry themselves and find what they hit by their look-ahead ray, so they have no
// body or collider of their own: nothing to build in the physics world per shot.
namespace {

// Adds a trail that fades from the given color to the same color at zero alpha, so it vanishes
// without shifting hue. The component belongs to root; callers may keep its address for as long as
// root keeps it.
eng::TrailRenderer& Trail(eng::GameObject& root, Color color, float width, float time) {
    auto& trail = root.AddComponent<eng::TrailRenderer>();
    trail.startColor = color;
    trail.endColor = {color.r, color.g, color.b, 0};
    trail.startWidth = width;
    trail.time = time;
    trail.castShadows = false;
    return trail;
}

// Adds a projectile component of type P to root and gives it its number and data record. The
// number must be the index at which ProjectileTemplates lists this template, because shots are
// fired by number. The record is found by name, so the string has to match the asset's.
template <class P>
P& Wire(eng::GameObject& root, int number, const char* data) {
    auto& projectile = root.AddComponent<P>();
    projectile.SetID(number);
    projectile.projectileData = eng::AssetDatabase::Shared().Find<ProjectileData>(data);
    return projectile;
}

void BuildBullet(eng::GameObject& root) {
    const Color brass{1.0f, 0.85f, 0.45f};
    // The capsule is longest along its own y (0.16 against 0.05), so the 90 degree turn about x
    // lays the tracer along the root's z.
    Part(root.transform(), PrimitiveType::Capsule, brass, "Tracer", {}, {0.05f, 0.16f, 0.05f}, {90, 0, 0});
    auto& bullet = Wire<FPS::BulletProjectile>(root, projectile_numbers::BULLET, "BulletData");
    bullet.bulletTrail = &Trail(root, {1.0f, 0.92f, 0.65f, 0.9f}, 0.05f, 0.12f);
}

void BuildPellet(eng::GameObject& root) {
    Part(root.transform(), PrimitiveType::Sphere, {0.35f, 0.35f, 0.38f}, "Pellet", {}, {0.03f, 0.03f, 0.03f});
    Wire<FPS::SimpleBullet>(root, projectile_numbers::PELLET, "PelletData");
}

void BuildRocket(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cylinder, {0.35f, 0.42f, 0.3f}, "Casing", {}, {0.16f, 0.3f, 0.16f}, {90, 0, 0});
    // Fins at z -0.26 and the warhead at 0.3 make +z the nose. The 45 degree roll stands the
    // square plate on its corner, so its points reach 0.16 * 1.41, about 0.23, up, down and to the
    // sides.
    Part(t, PrimitiveType::Cube, {0.25f, 0.3f, 0.22f}, "Fins", {0, 0, -0.26f}, {0.32f, 0.32f, 0.04f}, {0, 0, 45});
    auto& tip = Part(t, PrimitiveType::Sphere, {0.9f, 0.3f, 0.1f}, "Warhead", {0, 0, 0.3f}, {0.16f, 0.16f, 0.22f});
    tip.material()->SetColor(eng::Material::EMISSION_COLOR, {0.6f, 0.15f, 0.02f});
    // The warhead has to be built before this, since EmissionObject keeps the address of its
    // renderer.
    root.AddComponent<FPS::EmissionObject>().meshRenderer = &tip;
    Wire<FPS::ExplosiveBullet>(root, projectile_numbers::ROCKET, "RocketData");
    Trail(root, {0.9f, 0.9f, 0.88f, 0.7f}, 0.25f, 0.6f);
}

// The tank's round: heavier than any hand-held gun's, so it gets its own damage and a wide blast.
void BuildTankShell(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Cylinder, {0.55f, 0.5f, 0.3f}, "Shell", {}, {0.14f, 0.25f, 0.14f}, {90, 0, 0});
    auto& shell = Wire<FPS::ExplosiveBullet>(root, projectile_numbers::TANK_SHELL, "TankShellData");
    // Set on the shell alone: the rocket uses the same class without setting these two, so it
    // keeps the class's own radius and push force.
    shell.radius = 4;
    shell.pushForce = 40000;
    Trail(root, {1.0f, 0.85f, 0.55f, 0.8f}, 0.12f, 0.25f);
}

// Uses the same class as the bullet, so only the number, the data record and the looks set the two
// apart.
void BuildLaserBolt(eng::GameObject& root) {
    auto& core = Part(root.transform(), PrimitiveType::Capsule, {1.0f, 0.35f, 0.35f}, "Bolt", {}, {0.05f, 0.2f, 0.05f}, {90, 0, 0});
    core.material()->SetColor(eng::Material::EMISSION_COLOR, {1.0f, 0.1f, 0.1f});
    auto& bolt = Wire<FPS::BulletProjectile>(root, projectile_numbers::LASER_BOLT, "LaserBoltData");
    bolt.bulletTrail = &Trail(root, {1.0f, 0.2f, 0.2f, 0.9f}, 0.06f, 0.15f);
}

// The one projectile with a body of its own: it has to bounce and roll until its fuse is out.
void BuildGrenade(eng::GameObject& root) {
    // The collider goes on the root, so it is the root's layer that decides what the grenade
    // collides with.
    root.SetLayer(GameLayers::PROJECTILE);
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(0.4f);
    body.SetDrag(0.6f);         // it rolls a little way, not across the map
    body.SetAngularDrag(3);
    // The radius matches the shell drawn below: a sphere scaled to about 0.16 across reaches 0.08
    // from its centre, so the grenade rests and rolls on the surface the player sees.
    root.AddComponent<eng::SphereCollider>().SetRadius(0.08f);
    root.AddComponent<Orvan::Kel::Portal::SimpleTransient>();
    eng::Transform& t = root.transform();
    Part(t, PrimitiveType::Sphere, {0.24f, 0.32f, 0.18f}, "Shell", {}, {0.16f, 0.16f, 0.18f});
    Part(t, PrimitiveType::Cylinder, {0.55f, 0.55f, 0.5f}, "Fuse", {0, 0.09f, 0}, {0.05f, 0.03f, 0.05f});
    Part(t, PrimitiveType::Cube, {0.55f, 0.55f, 0.5f}, "Lever", {0.04f, 0.07f, 0}, {0.02f, 0.08f, 0.025f}, {0, 0, -20});
    Wire<FPS::Grenade>(root, projectile_numbers::GRENADE, "GrenadeData");
}

// The laser bots' shot: a short red streak, fast enough to dodge only from afar.
void BuildLaser(eng::GameObject& root) {
    auto& core = Part(root.transform(), PrimitiveType::Capsule, {1, 0.2f, 0.15f}, "Beam", {}, {0.06f, 0.3f, 0.06f}, {90, 0, 0});
    core.material()->SetColor(eng::Material::EMISSION_COLOR, {1, 0.15f, 0.1f});
    // LASER takes its value from bot_projectiles, so the number the bots use and the one given
    // here cannot drift apart.
    auto& laser = Wire<FPS::ToiletLaserProjectile>(root, projectile_numbers::LASER, "LaserData");
    laser.bulletTrail = &Trail(root, {1, 0.3f, 0.25f, 0.9f}, 0.08f, 0.15f);
}

// The thrown bomb bounces for real, so unlike the rounds it has a body and a collider.
void BuildBomb(eng::GameObject& root) {
    // The visible parts hang under a child of their own, so bomb.model can refer to them as one
    // object while the root keeps the body, the collider and the scripts.
    eng::Transform& model = Joint(root.transform(), "Model", {});
    auto& shell = Part(model, PrimitiveType::Sphere, {0.45f, 0.95f, 0.2f}, "Shell", {}, {0.32f, 0.32f, 0.32f});
    shell.material()->SetColor(eng::Material::EMISSION_COLOR, {0.2f, 0.5f, 0.05f});
    Part(model, PrimitiveType::Cylinder, {0.2f, 0.22f, 0.2f}, "Band", {}, {0.34f, 0.03f, 0.34f});
    Part(model, PrimitiveType::Cylinder, {0.2f, 0.22f, 0.2f}, "Cap", {0, 0.17f, 0}, {0.08f, 0.04f, 0.08f});
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(2);
    body.SetAngularDrag(4);  // with its grip, a sticky acid ball: it stops rolling near where it lands
    auto& shape = root.AddComponent<eng::SphereCollider>();
    shape.SetRadius(0.16f);
    eng::PhysicMaterial sticky;
    // With Maximum, the higher friction of the two surfaces in contact counts: on a floor of 0.4
    // the bomb still grips with 1.5, where averaging would give 0.95.
    sticky.dynamicFriction = sticky.staticFriction = 1.5f;
    sticky.frictionCombine = eng::PhysicMaterialCombine::Maximum;
    shape.SetMaterial(sticky);
    root.AddComponent<Orvan::Kel::Portal::SimpleTransient>();
    auto& bomb = Wire<FPS::ToiletAxitBomb>(root, projectile_numbers::BOMB, "BombData");
    bomb.model = &model.gameObject();
    AddVoiceSource(root);
    bomb.soundHandler = &root.AddComponent<SoundHandler>();
    bomb.fuseClip = eng::AudioClip::Find("sfx_fuse");
    // Kept at the end so the recursion reaches the model and its three parts; a child added after
    // it would keep its own layer.
    SetLayerRecursively(root, GameLayers::PROJECTILE);
}

}  // namespace

// These names are the keys ProjectileTemplates looks up, so a rename has to be made in both
// functions.
void RegisterProjectileTemplates() {
    eng::Template::Register("Grenade", BuildGrenade);
    eng::Template::Register("Bullet", BuildBullet);
    eng::Template::Register("Pellet", BuildPellet);
    eng::Template::Register("Rocket", BuildRocket);
    eng::Template::Register("TankShell", BuildTankShell);
    eng::Template::Register("LaserBolt", BuildLaserBolt);
    eng::Template::Register("Laser", BuildLaser);
    eng::Template::Register("Bomb", BuildBomb);
}

std::vector<const eng::Template*> ProjectileTemplates() {
    // LASER_BOLT is 7, the highest number written in the header, so the table has 8 slots, 0 to 7.
    // A higher number needs a larger table, or its write below would run past the end. BOMB and
    // LASER are defined in bot_projectiles and have to fall in the same range without clashing
    // with the others. Slots start null, so a number with no template stays null.
    std::vector<const eng::Template*> temps(projectile_numbers::LASER_BOLT + 1, nullptr);
    temps[projectile_numbers::GRENADE] = eng::Template::Find("Grenade");
    temps[projectile_numbers::BULLET] = eng::Template::Find("Bullet");
    temps[projectile_numbers::PELLET] = eng::Template::Find("Pellet");
    temps[projectile_numbers::ROCKET] = eng::Template::Find("Rocket");
    temps[projectile_numbers::TANK_SHELL] = eng::Template::Find("TankShell");
    temps[projectile_numbers::LASER_BOLT] = eng::Template::Find("LaserBolt");
    temps[projectile_numbers::LASER] = eng::Template::Find("Laser");
    temps[projectile_numbers::BOMB] = eng::Template::Find("Bomb");
    return temps;
}
