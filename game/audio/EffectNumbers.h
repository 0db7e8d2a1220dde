#pragma once

// The effect pool's numbers that callers name. Projectiles carry theirs in their data.
struct EffectNumber {
    static constexpr int EXPLOSION = 0;      // grenades, tank shells
    static constexpr int MELEE_HIT = 1;
    static constexpr int BOMB = 2;           // the exploding bot's acid bomb
    static constexpr int BULLET_IMPACT = 3;
    static constexpr int ELECTRIC_HIT = 4;
    static constexpr int LASER_IMPACT = 5;   // the laser bots' shots
    static constexpr int COUNT = 6;
};
