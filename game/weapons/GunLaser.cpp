/*
 * Fires like the base gun but aims from the muzzle: the direction is the owner's aim point minus
 * the muzzle position, normalized, then scaled by the projectile speed.
 */
#include "game/weapons/GunLaser.h"

#include "engine/core/Transform.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

void GunLaser::Attack(float) {
    const Monet::GunData& data = *Data();
    PlayFire();
    SpendRound();
    // Lacking a muzzle or owner, it still spends the round and flashes.
    if (const eng::Transform* muzzle = headPoint.get(); muzzle && owner) {
        const eng::Vector3 from = muzzle->position();
        Projectile::Fire(data.projectileID, from, (owner->AimPoint() - from).normalized() * data.projectileSpeed,
                         owner->HolderEntity());
    }
    ShowShot();
}

}  // namespace Orvan::Kel::FPS
