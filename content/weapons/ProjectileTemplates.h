#pragma once
#include <vector>

#include "game/bots/BotShots.h"

namespace eng {
class Template;
}

// Projectile numbers the guns, the grenade and the bots name.
namespace projectile_numbers {
inline constexpr int GRENADE = 0;  // what the humanoid throws
inline constexpr int BULLET = 1;
inline constexpr int BOMB = Orvan::Kel::FPS::bot_projectiles::BOMB;
inline constexpr int LASER = Orvan::Kel::FPS::bot_projectiles::LASER;
inline constexpr int PELLET = 4;
inline constexpr int ROCKET = 5;
inline constexpr int TANK_SHELL = 6;
inline constexpr int LASER_BOLT = 7;  // the laser gun's
}  // namespace projectile_numbers

void RegisterProjectileTemplates();
// The projectile pool's templates, indexed by projectile number; null where none is built yet.
std::vector<const eng::Template*> ProjectileTemplates();
