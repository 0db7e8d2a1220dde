/*
 * Turns the player's movement hits into trap effects. The touched object's tag picks the kind of
 * trap, TrapOf then fetches that trap through the collider's body, and the trap is applied to the
 * player. A tag without the matching component does nothing.
 */
#include "game/world/TrapContacts.h"

#include "game/core/GameUtility.h"
#include "game/player/MovementComponent.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"

namespace Orvan::Kel::FPS {

void TrapContacts::OnControllerColliderHit(const eng::ControllerColliderHit& hit) {
    const eng::GameObject* touched = hit.collider ? &hit.collider->gameObject() : nullptr;
    if (!touched) return;
    eng::GameObject& player = gameObject();
    if (touched->CompareTag(GameUtility::LASER)) {
        // Thrown back the way it came, whether or not the laser throws bodies.
        if (LaserTrap* laser = TrapOf<LaserTrap>(hit.collider)) {
            const MovementComponent* movement = player.GetComponent<MovementComponent>();
            const eng::Vector3 v = movement ? movement->Velocity() : eng::Vector3::zero;
            // Moving at (0, 0, 5) gives a direction of (0, 0, -1). Without a MovementComponent, or
            // at rest, the direction is zero but the laser is still applied.
            laser->ApplyLaser(v.magnitude() < 1e-5f ? eng::Vector3::zero : -v.normalized(), player);
        }
    } else if (touched->CompareTag(GameUtility::SPEEDRAMP)) {
        // The ramp reads the player's velocity itself, so no direction is passed.
        if (SpeedRamp* ramp = TrapOf<SpeedRamp>(hit.collider)) ramp->ApplyForce(player);
    } else if (touched->CompareTag(GameUtility::SPIKE)) {
        if (SpikeTrap* spike = TrapOf<SpikeTrap>(hit.collider)) spike->Apply(player);
    }
}

}  // namespace Orvan::Kel::FPS
