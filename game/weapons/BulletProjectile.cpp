/*
 * Runs the base projectile's set-up first, then clears the trail if there is one.
 */
#include "game/weapons/BulletProjectile.h"

#include "engine/render/TrailRenderer.h"

namespace Orvan::Kel::FPS {

void BulletProjectile::SetUp(eng::Vector3 fromPos, Entity* shooter) {
    Projectile::SetUp(fromPos, shooter);
    if (bulletTrail) bulletTrail->Clear();
}

}  // namespace Orvan::Kel::FPS
