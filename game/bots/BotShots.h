#pragma once
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

class Entity;
class Projectile;

// The bots' own projectile numbers in the projectile pool.
namespace bot_projectiles {
inline constexpr int BOMB = 2;
inline constexpr int LASER = 3;
}  // namespace bot_projectiles

// Takes the laser from the pool, sets it up at `from` for `owner` and sends it along `toward`
// at its data's speed; null without a pool. A zero direction leaves it standing, to time out.
Projectile* FireLaser(eng::Vector3 from, eng::Vector3 toward, Entity* owner);

}  // namespace Orvan::Kel::FPS
