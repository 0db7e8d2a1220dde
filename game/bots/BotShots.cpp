/*
 * Readies a pooled laser and launches it, in that order: SetUp gives it its start and owner before
 * Launch gives it a velocity.
 */
#include "game/bots/BotShots.h"

#include "game/catalogue/ProjectileData.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Projectile.h"

namespace Orvan::Kel::FPS {

Projectile* FireLaser(eng::Vector3 from, eng::Vector3 toward, Entity* owner) {
    Projectile* laser = ProjectilePooling::instance ? ProjectilePooling::instance->Get(bot_projectiles::LASER) : nullptr;
    if (!laser) return nullptr;
    laser->SetUp(from, owner);
    const float speed = laser->projectileData ? laser->projectileData->speed : 0;
    // Normalising keeps the target's distance out of the speed: toward (0, 0, 8) at speed 20
    // launches with (0, 0, 20).
    const eng::Vector3 direction = toward.sqrMagnitude() > 0 ? toward.normalized() : eng::Vector3::zero;
    laser->Launch(direction * speed);
    return laser;
}

}  // namespace Orvan::Kel::FPS
