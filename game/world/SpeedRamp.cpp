/*
 * Pushes whatever ApplyForce is given, whether it comes from a physics contact or directly from
 * another component. A MovementComponent takes precedence over a body, and an object with neither
 * is left alone.
 */
#include "game/world/SpeedRamp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

void SpeedRamp::ApplyForce(eng::GameObject& target) {
    if (MovementComponent* movement = target.GetComponent<MovementComponent>()) {
        const eng::Vector3 v = movement->Velocity();
        // A character standing still has no direction to normalize, so it gets a zero direction.
        movement->AddForce(v.magnitude() < 1e-5f ? eng::Vector3::zero : v.normalized(), force);
    } else if (eng::Rigidbody* body = target.GetComponent<eng::Rigidbody>()) {
        // The factor grows faster than the mass: at mass 4 it is 8, so a force of 100 becomes 800.
        body->AddForce(transform().forward() * force * std::pow(body->mass(), 1.5f));
    }
}

void SpeedRamp::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.rigidbody) ApplyForce(collision.rigidbody->gameObject());
}

}  // namespace Orvan::Kel::FPS
