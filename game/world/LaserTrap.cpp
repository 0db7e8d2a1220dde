/*
 * Turns a collision into a push along the line from the first contact point to the body's
 * position. ApplyLaser itself does not look at isDeactive.
 */
#include "game/world/LaserTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

void LaserTrap::ApplyLaser(eng::Vector3 dir, eng::GameObject& target) {
    // The movement component wins when both exist. A rigid body gets a hundredfold force: 10000 at
    // the default 100.
    if (MovementComponent* movement = target.GetComponent<MovementComponent>())
        movement->AddForce(dir, force);
    else if (eng::Rigidbody* body = target.GetComponent<eng::Rigidbody>())
        body->AddForce(dir * force * 100);
}

void LaserTrap::OnCollisionEnter(const eng::Collision& collision) {
    if (isDeactive || !collision.rigidbody || collision.contacts.empty()) return;
    const eng::Vector3 away = collision.transform->position() - collision.contacts.front().point;
    // A body centred on the contact point has no direction away, so the push is zero.
    const eng::Vector3 dir = away.magnitude() < 1e-5f ? eng::Vector3::zero : away.normalized();
    ApplyLaser(dir, collision.rigidbody->gameObject());
}

}  // namespace Orvan::Kel::FPS
