#pragma once
#include "game/weapons/Projectile.h"

namespace Orvan::Kel::FPS {

// A gun's round with a streak behind it, cleared at set-up so a reused round never draws a
// line from where it last flew.
class BulletProjectile : public Projectile {
public:
    eng::Ref<eng::TrailRenderer> bulletTrail;

    void SetUp(eng::Vector3 fromPos, Entity* shooter) override;
};

// A plain round: the projectile as it is.
class SimpleBullet : public Projectile {};

}  // namespace Orvan::Kel::FPS
