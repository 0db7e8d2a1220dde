#pragma once

// The physics and render layers the game's objects sit on, named at start-up with the pairs
// that never collide.
namespace GameLayers {
inline constexpr int PLAYER = 8;
inline constexpr int CHARACTER = 9;
inline constexpr int PROP = 10;
inline constexpr int FIRST_PERSON = 11;  // the held weapon and arms, drawn by the weapon camera alone
inline constexpr int PROJECTILE = 12;
inline constexpr int INTERACT = 13;      // vehicle entry volumes, found by the interaction ray
inline constexpr int CASING = 14;
inline constexpr int TRAP = 15;        // trap trigger volumes, out of every query mask
inline constexpr int PORTAL = 17;      // portal trigger volumes, out of every query mask
inline constexpr int PICKUP = 16;      // pick-up trigger volumes, out of every query mask

// Names the layers and sets the collision table of the running physics world.
void Register();
}  // namespace GameLayers
