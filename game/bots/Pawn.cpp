/*
 * Takes damage off a pawn's health, switches its collider off at zero and restores both when the
 * object is enabled again. Collisions with rigid bodies feed it through the Pawn on the same
 * object. Start must record the full health first; until then OnEnable changes nothing.
 */
#include "game/bots/Pawn.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Orvan::Kel::FPS {

void Pawn::Awake() {
    if (!collider) collider = GetComponent<eng::Collider>();
}

void Pawn::Start() { fullHealth_ = health; }

void Pawn::OnEnable() {
    if (fullHealth_ <= 0) return;  // its first showing: as built
    health = fullHealth_;
    isAlive = true;
    if (eng::Collider* own = collider.get()) own->SetEnabled(true);
}

void Pawn::TakeDamage(float damage) {
    // Further blows on a dead pawn end here, so TakeDamage calls Die once per life.
    if (!isAlive) return;
    health -= damage;
    if (health > 0) return;
    health = 0;
    isAlive = false;
    Die();
}

void Pawn::Die() {
    if (eng::Collider* own = collider.get()) own->SetEnabled(false);
}

void KnockBackOnCollision::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.rigidbody) return;
    // A mass of 2 striking at speed 10 gives 10 × (2 × 0.5 × 10) × 0.1 = 10 damage.
    const float energy = ImpactDamage(collision.rigidbody->mass(), collision.relativeVelocity.magnitude());
    eng::Log::Info("impact ", energy);
    if (Pawn* pawn = GetComponent<Pawn>()) pawn->TakeDamage(energy);
}

}  // namespace Orvan::Kel::FPS
