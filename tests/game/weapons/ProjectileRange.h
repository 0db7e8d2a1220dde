#pragma once
#include <optional>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/catalogue/CharacterData.h"
#include "game/catalogue/ProjectileData.h"
#include "game/characters/Controller.h"
#include "game/characters/Entity.h"
#include "game/core/BatchUpdateController.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/BulletProjectile.h"
#include "game/weapons/ExplosiveBullet.h"

// A shooter's controller with a weapon in hand (or none).
class ArmedController : public Orvan::Kel::FPS::Controller {
public:
    std::optional<int> weaponDamage;
    void BatchUpdate(float) override {}
    void BatchFixedUpdate(float) override {}
    void BatchLateUpdate(float) override {}
    std::optional<int> HeldWeaponDamage() const override { return weaponDamage; }
};

// A headless firing range stepped at the fixed 0.02 s: the play scene's dispatcher, the game
// controller's hit layers, and a projectile pool holding a bullet (1) and a rocket (5) made in
// code as the content would make them, and a slug (6) that only hits by contact.
struct ProjectileRange {
    static constexpr float STEP = 0.02f;
    static constexpr int BULLET = 1;
    static constexpr int ROCKET = 5;
    static constexpr int SLUG = 6;  // a round with a body of its own and no look-ahead

    eng::Engine engine;
    Orvan::Kel::Monet::ProjectileData bulletData, rocketData, slugData;
    Orvan::Kel::Monet::CharacterData targetData;
    eng::Template bullet{"Bullet", [this](eng::GameObject& root) { Wire<Orvan::Kel::FPS::BulletProjectile>(root, bulletData); }};
    eng::Template rocket{"Rocket", [this](eng::GameObject& root) { Wire<Orvan::Kel::FPS::ExplosiveBullet>(root, rocketData); }};
    eng::Template slug{"Slug", [this](eng::GameObject& root) {
                           root.AddComponent<eng::Rigidbody>().SetUseGravity(false);
                           root.AddComponent<eng::SphereCollider>().SetRadius(0.1f);
                           Wire<Orvan::Kel::FPS::SimpleBullet>(root, slugData);
                       }};
    ProjectilePooling* pool = nullptr;

    ProjectileRange() {
        engine.AddSystem<eng::PhysicsWorld>();
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        eng::Template("Game", [](eng::GameObject& root) {
            root.AddComponent<GameController>().projectileHitLayer = eng::LayerMask::GetMask({0});
        }).Instantiate();
        bulletData.dmg = 5;
        bulletData.deactiveTime = 2;
        rocketData.dmg = 40;
        rocketData.deactiveTime = 10;
        rocketData.castDistance = 2;
        slugData.dmg = 7;
        slugData.deactiveTime = 10;
        slugData.castDistance = 0;
        targetData.title = "Target";
        targetData.stat = {100, 0};
        pool = eng::Template("Pools", [this](eng::GameObject& root) {
                   root.AddComponent<ProjectilePooling>().temps = {nullptr, &bullet, nullptr, nullptr, nullptr, &rocket, &slug};
               }).Instantiate().GetComponent<ProjectilePooling>();
    }

    // Rounds carry themselves, as the shipped ones do.
    template <class P>
    static void Wire(eng::GameObject& root, const Orvan::Kel::Monet::ProjectileData& data) {
        root.AddComponent<P>().projectileData = &data;
    }

    Orvan::Kel::FPS::Projectile& Fire(int id, eng::Vector3 from, eng::Vector3 velocity, Orvan::Kel::FPS::Entity* shooter = nullptr) {
        return *Orvan::Kel::FPS::Projectile::Fire(id, from, velocity, shooter);
    }

    // A set-up entity with a box collider, optionally on a loose body.
    Orvan::Kel::FPS::Entity& Target(eng::Vector3 at, eng::Vector3 size = {1, 2, 1}, bool loose = false) {
        eng::GameObject& object = eng::Template("Target", [&](eng::GameObject& root) {
                                      root.transform().SetPosition(at);
                                      root.AddComponent<eng::BoxCollider>().SetSize(size);
                                      if (loose) root.AddComponent<eng::Rigidbody>();
                                      root.AddComponent<Orvan::Kel::FPS::Entity>().data = &targetData;
                                  }).Instantiate();
        auto& entity = *object.GetComponent<Orvan::Kel::FPS::Entity>();
        entity.SetUp();
        return entity;
    }

    void Step(int steps = 1) { engine.RunFrames(steps, STEP); }
};
