/*
 * Finds the colliders in a sphere and gives each entity or body behind them one hit and one push.
 * Burst maps a collider to its owner, passes over owners already in struck_ and asks DamageAt for
 * the amount. Both lists are refilled on each burst.
 */
#include "game/weapons/Blast.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::FPS {

int Blast::DamageAt(float distance) const {
    // With damage 100, radius 4 and falloff 0.5, a distance of 1 gives 87.5, rounded to 88. A
    // radius of zero or less gives full damage.
    const float reach = radius > 0 ? std::clamp(distance / radius, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(static_cast<float>(damage) * (1 - falloff * reach)));
}

// The sphere reports the nearest colliders first, so an entity's first collider gives its distance.
void Blast::Burst(eng::Vector3 centre, Entity* attacker) {
    if (!GameController::instance) return;
    eng::Physics::OverlapSphere(centre, radius, caught_, GameController::instance->projectileHitLayer);
    struck_.clear();
    for (eng::Collider* col : caught_) {
        Entity* entity = Entity::FromCollider(*col);
        eng::Rigidbody* body = col->attachedRigidbody();
        const void* owner = entity ? static_cast<const void*>(entity) : body;
        if (!owner || std::find(struck_.begin(), struck_.end(), owner) != struck_.end()) continue;
        struck_.push_back(owner);
        // The attacker takes no damage, but its body is still pushed below.
        if (entity && entity != attacker) {
            const int amount = DamageAt(eng::Vector3::Distance(col->ClosestPoint(centre), centre));
            if (amount > 0) entity->GetDmg(amount, attacker);
        }
        if (!body) continue;
        const eng::Vector3 away = body->worldCenterOfMass() - centre;
        // At half the radius from the body's centre of mass, half the force is left.
        const float push = std::max(0.0f, 1.0f - away.magnitude() / radius);
        body->AddForce(away.normalized() * (pushForce * push));
    }
}

}  // namespace Orvan::Kel::FPS
