/*
 * Treats ray hits and collisions alike: show the hit, burst, then deactivate the round.
 */
#include "game/weapons/ExplosiveBullet.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace Orvan::Kel::FPS {

void ExplosiveBullet::OnHit(const eng::RaycastHit& hit) {
    OnShowHit(hit.point, &hit.collider->transform(), hit.normal);
    Explode(hit.point);
    Deactive();
}

void ExplosiveBullet::OnHit(const eng::Collision& collision) {
    // A collision without contacts has no point or normal, so the burst is centred on the round
    // and no hit is shown.
    const eng::Vector3 centre = collision.contactCount() > 0 ? collision.GetContact(0).point : trans->position();
    if (collision.contactCount() > 0) OnShowHit(centre, collision.transform, collision.GetContact(0).normal);
    Explode(centre);
    Deactive();
}

void ExplosiveBullet::Explode(eng::Vector3 centre) {
    // Copied at each burst, so later changes to the round's fields still count.
    blast_.radius = radius;
    blast_.damage = dmg;
    blast_.pushForce = pushForce;
    blast_.Burst(centre, attacker.get());
}

}  // namespace Orvan::Kel::FPS
