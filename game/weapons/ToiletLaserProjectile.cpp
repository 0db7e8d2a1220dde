/*
 * Overrides two steps of the flight: the look-ahead ray uses the enemies' layer mask, and damage
 * goes through GetDmgFrom instead of GetDmg.
 */
#include "game/weapons/ToiletLaserProjectile.h"

#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::FPS {

void ToiletLaserProjectile::CheckHit() {
    if (const GameController* game = GameController::instance.get()) CheckHitOn(game->enemyProjectileHitLayer);
}

void ToiletLaserProjectile::TakeDmg(eng::Collider& col) {
    if (Entity* struck = Entity::FromCollider(col)) struck->GetDmgFrom(dmg, attacker.get());
}

}  // namespace Orvan::Kel::FPS
