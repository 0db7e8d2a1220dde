/*
 * Carries a pooled shot from launch to switch-off. Fire takes one from the pool, SetUp resets what
 * the last flight left, and Launch turns it, switches it on and looks ahead at once. After that
 * the physics steps cast a ray along the velocity while the frame updates run its life down. A ray
 * hit, a collision or a spent timer ends in Deactive, and isDeactive keeps later calls from acting
 * on a finished flight.
 */
#include "game/weapons/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/catalogue/ProjectileData.h"
#include "game/characters/Controller.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/ImpactFeedback.h"

namespace Orvan::Kel::FPS {

Projectile* Projectile::Fire(int id, eng::Vector3 from, eng::Vector3 velocity, Entity* shooter) {
    Projectile* projectile = ProjectilePooling::instance ? ProjectilePooling::instance->Get(id) : nullptr;
    if (!projectile) return nullptr;
    projectile->SetUp(from, shooter);
    projectile->Launch(velocity);
    return projectile;
}

void Projectile::Awake() {
    trans = &transform();
    rb = GetComponent<eng::Rigidbody>();
    trail = GetComponentInChildren<eng::TrailRenderer>(true);
}

// The player's own shots start inside the player's capsule and must never touch it.
void Projectile::Start() {
    eng::GameObject* player = eng::GameObject::FindWithTag(GameUtility::PLAYER);
    eng::Collider* own = GetComponentInChildren<eng::Collider>(true);
    eng::Collider* body = player ? player->GetComponentInChildren<eng::Collider>(true) : nullptr;
    if (own && body) eng::Physics::IgnoreCollision(*own, *body);
}

void Projectile::Update() { CountDownLife(eng::Time::deltaTime()); }
void Projectile::BatchUpdate(float deltaTime) { CountDownLife(deltaTime); }
void Projectile::FixedUpdate() {
    CheckHit();
    // CheckHit may have just ended the flight, hence the second test. BatchFixedUpdate leaves the
    // move out, so distance is covered once a step: speed 30 over 0.02 s gives 0.6 units.
    if (!rb && !isDeactive) trans->SetPosition(trans->position() + velocity_ * eng::Time::fixedDeltaTime());
}
void Projectile::BatchFixedUpdate(float) { CheckHit(); }

void Projectile::CountDownLife(float deltaTime) {
    if (isDeactive) return;
    // Tested before the subtraction: with 0.03 s left and calls of 0.02 s, the timer goes to 0.01,
    // then -0.01, and the third call switches it off.
    if (deactiveTimer <= 0) {
        Deactive();
        return;
    }
    deactiveTimer -= deltaTime;
}

void Projectile::SetUp(eng::Vector3 fromPos, Entity* shooter) {
    dmg = projectileData ? projectileData->dmg : 0;
    if (const Controller* human = shooter ? shooter->GetComponent<Controller>() : nullptr)
        if (const std::optional<int> held = human->HeldWeaponDamage()) dmg = *held;
    trans->SetPosition(fromPos);
    attacker = shooter;
    // Cleared for reuse from the pool, so a shooter that needs it must set it after SetUp and
    // before Launch, whose own check already reads it.
    ignoredRoot = nullptr;
    deactiveTimer = projectileData ? projectileData->deactiveTime : 0;
}

void Projectile::Launch(eng::Vector3 dir) {
    Rotate(dir);
    // Must come before CheckHit, which does nothing while isDeactive is set; the velocity must be
    // in place too, since the ray is aimed by it.
    Active();
    velocity_ = dir;
    if (rb) rb->SetVelocity(dir);
    CheckHit();
}

eng::Vector3 Projectile::Velocity() const { return rb ? rb->velocity() : velocity_; }

void Projectile::Rotate(eng::Vector3 dir) {
    // A zero vector has no direction, so the last rotation is kept.
    if (dir.sqrMagnitude() > 0) trans->SetRotation(eng::Quaternion::LookRotation(dir));
}

void Projectile::Active() {
    isDeactive = false;
    gameObject().SetActive(true);
}

void Projectile::Deactive() {
    if (isDeactive) return;
    isDeactive = true;
    gameObject().SetActive(false);
    if (trail) trail->Clear();
}

void Projectile::CheckHit() {
    if (const GameController* game = GameController::instance.get()) CheckHitOn(game->projectileHitLayer);
}

void Projectile::CheckHitOn(eng::LayerMask layers) {
    if (isDeactive) return;
    Rotate(Velocity());
    const float distance = projectileData ? projectileData->castDistance : 10.0f;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(trans->position(), trans->forward(), hit, distance, layers)) return;
    // The ray reports only its nearest hit, so meeting the shooter, or ignoredRoot below, ends
    // this check without looking at what lies behind.
    if (attacker && Entity::FromCollider(*hit.collider) == attacker.get()) return;
    if (ignoredRoot && hit.collider->transform().IsChildOf(*ignoredRoot)) return;
    OnHit(hit);
}

void Projectile::OnHit(const eng::RaycastHit& hit) {
    OnShowHit(hit.point, &hit.collider->transform(), hit.normal);
    TakeDmg(*hit.collider, hit);
    Deactive();
}

void Projectile::OnCollisionEnter(const eng::Collision& collision) {
    // A ray hit may already have ended this flight, and without the first test the contact would
    // deal damage again.
    if (isDeactive || collision.gameObject->GetComponent<Projectile>()) return;
    OnHit(collision);
}

void Projectile::OnHit(const eng::Collision& collision) {
    if (collision.contactCount() > 0) {
        const eng::ContactPoint& contact = collision.GetContact(0);
        OnShowHit(contact.point, collision.transform, contact.normal);
    }
    TakeDmg(*collision.collider);
    Deactive();
}

void Projectile::OnShowHit(eng::Vector3 pos, eng::Transform* parent, eng::Vector3 direction) {
    if (!projectileData) return;
    ShowImpact(projectileData->impactFxId, projectileData->impactClip.get(), pos, parent, direction);
}

void Projectile::TakeDmg(eng::Collider& col) {
    if (Entity* struck = Entity::FromCollider(col)) struck->GetDmg(dmg, attacker.get());
}

void Projectile::TakeDmg(eng::Collider& col, const eng::RaycastHit& hit) {
    TakeDmg(col);
    const float speed = Velocity().magnitude();
    // The normal points out of the surface, so its negative pushes the body inward, with a force
    // equal to the shot's speed.
    if (eng::Rigidbody* body = col.attachedRigidbody()) body->AddForceAtPosition(-hit.normal * speed, hit.point);
}

}  // namespace Orvan::Kel::FPS
