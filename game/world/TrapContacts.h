#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Orvan::Kel::FPS {

// The trap a collider belongs to: every trap carries a body, so it is found through the touched
// collider's body. Null for a collider without a body or a body without that trap.
template <class Trap>
Trap* TrapOf(const eng::Collider* collider) {
    const eng::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    return body ? body->gameObject().GetComponent<Trap>() : nullptr;
}

// On the player: the traps its movement walks into, by the tag of what it touched. The capsule
// is moved kinematically, so the traps' own physics contacts never see it.
class TrapContacts : public eng::Component, public eng::ControllerHitHandler {
public:
    void OnControllerColliderHit(const eng::ControllerColliderHit& hit) override;
};

}  // namespace Orvan::Kel::FPS
