#pragma once

// `fire-projectile ID X Y Z VX VY VZ` launches a pooled projectile with no shooter; `query
// projectiles` lists those in flight and the pool's size per projectile number.
void RegisterProjectileCommands();
