#pragma once
#include "game/weapons/BulletProjectile.h"

namespace Orvan::Kel::FPS {

// The laser bots' shot: it flies through the layers the enemies' shots hit, the player's among
// them, and whoever it strikes learns where it came from.
class ToiletLaserProjectile : public BulletProjectile {
public:
    void CheckHit() override;
    void TakeDmg(eng::Collider& col) override;
    using BulletProjectile::TakeDmg;
};

}  // namespace Orvan::Kel::FPS
