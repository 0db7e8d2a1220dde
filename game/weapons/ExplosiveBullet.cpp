#include "game/weapons/ExplosiveBullet.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::FPS {

void ExplosiveBullet::OnHit(const eng::RaycastHit& hit) {
    OnShowHit(hit.point, &hit.collider->transform(), hit.normal);
    Explode(hit.point);
    Deactive();
}

void ExplosiveBullet::OnHit(const eng::Collision& collision) {
    const eng::Vector3 centre = collision.contactCount() > 0 ? collision.GetContact(0).point : trans->position();
    if (collision.contactCount() > 0) OnShowHit(centre, collision.transform, collision.GetContact(0).normal);
    Explode(centre);
    Deactive();
}

void ExplosiveBullet::Explode(eng::Vector3 centre) {
    if (!GameController::instance) return;
    eng::Physics::OverlapSphere(centre, radius, caught_, GameController::instance->projectileHitLayer);
    struck_.clear();
    for (eng::Collider* col : caught_) {
        Entity* entity = Entity::FromCollider(*col);
        eng::Rigidbody* body = col->attachedRigidbody();
        const void* owner = entity ? static_cast<const void*>(entity) : body;
        if (!owner || std::find(struck_.begin(), struck_.end(), owner) != struck_.end()) continue;
        struck_.push_back(owner);
        if (entity && entity != attacker.get()) entity->GetDmg(dmg, attacker.get());
        if (!body) continue;
        const eng::Vector3 away = body->worldCenterOfMass() - centre;
        const float falloff = std::max(0.0f, 1.0f - away.magnitude() / radius);
        body->AddForce(away.normalized() * (pushForce * falloff));
    }
}

}  // namespace Orvan::Kel::FPS
