/*
 * Shows the effect at the point, then lets the blast burst there.
 */
#include "game/weapons/Explosion.h"

namespace Orvan::Kel::FPS {

Explosion& Explosion::Explode(eng::Vector3 pos, Entity* attacker) {
    Active(pos);
    blast.Burst(pos, attacker);
    return *this;
}

}  // namespace Orvan::Kel::FPS
