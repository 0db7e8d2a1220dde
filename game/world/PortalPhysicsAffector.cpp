/*
 * Each opening or closing of the transition gives one burst of force to the bodies around this
 * object. Affect gathers the colliders within the radius and pushes their rigid bodies along the
 * line from the centre; the sign alone tells the two events apart.
 */
#include "game/world/PortalPhysicsAffector.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::Portal {

void PortalPhysicsAffector::Start() {
    if (PortalTransition* transition = portalTransition.get()) {
        transition->OnPortalOpen.Add(this, [this] { Affect(1); });
        transition->OnPortalClose.Add(this, [this] { Affect(-1); });
    }
}

void PortalPhysicsAffector::OnDestroy() {
    if (PortalTransition* transition = portalTransition.get()) {
        transition->OnPortalOpen.Remove(this);
        transition->OnPortalClose.Remove(this);
    }
}

void PortalPhysicsAffector::Affect(float sign) {
    const eng::Vector3 centre = transform().position();
    eng::Physics::OverlapSphere(centre, radius, near_, physicMask, eng::QueryTriggerInteraction::Ignore);
    for (eng::Collider* collider : near_) {
        eng::Rigidbody* body = collider->attachedRigidbody();
        // Colliders without a body cannot be moved, and kinematic bodies do not respond to forces.
        if (!body || body->isKinematic()) continue;
        const eng::Vector3 away = body->position() - centre;
        const float d = away.magnitude();
        const eng::Vector3 dir = d < 1e-5f ? eng::Vector3::zero : away / d;
        // With the defaults, a body 1.5 away has a normalised distance of 0.5 and a factor of 0.5,
        // so it gets 200 outward on opening and 200 inward on closing.
        const eng::Vector3 push = dir * (sign * distanceCurve.Evaluate(d / radius) * force);
        // A force off the centre of mass also makes the body spin.
        if (applyForceToClosetPointOnCollider) body->AddForceAtPosition(push, collider->ClosestPoint(centre));
        else body->AddForce(push);
    }
}

}  // namespace Orvan::Kel::Portal
