#pragma once
// Internal to engine/audio: one function per synthesized clip, mono at synth::RATE.
#include "engine/audio/SynthDsp.h"

namespace eng::synth {

// Shots, clicks and foley (SynthEffects.cpp).
Buffer ShotRifle();
Buffer ShotPistol();
Buffer ShotShotgun();
Buffer ShotSniper();
Buffer ShotSmg();
Buffer WeaponClick();
Buffer Reload();
Buffer UiClick();
Buffer Footstep(uint32_t seed);
Buffer Jump();
Buffer Land();
Buffer Impact();
Buffer Punch();
Buffer Explosion();
Buffer Laser();
Buffer Spawn();
Buffer Select();
Buffer Popup();
Buffer Coin();
Buffer Win();
Buffer Lose();
Buffer Hurt();
Buffer Syringe();
Buffer Mechanic();
Buffer EngineStart();
Buffer EngineStartTank();
Buffer Cannon();
Buffer BikeStart();

// Weapon handling and melee (SynthWeapons.cpp).
Buffer MagazineOut();
Buffer MagazineIn();
Buffer ShellInsert();
Buffer Draw();
Buffer Holster();
Buffer Casing();
Buffer MeleeSwing();
Buffer MeleeHit();
Buffer SaberSwing();
Buffer ElectricZap();
Buffer Fuse();
Buffer RocketLaunch();

// Portals opening, closing and letting something through (SynthPortal.cpp).
Buffer PortalOpen();
Buffer PortalClose();
Buffer PortalPass();

// Loops (SynthLoops.cpp): whole numbers of every period, so pitch changes never click.
Buffer EngineCar();
Buffer EngineBike();
Buffer EngineBikeHigh();
Buffer TyreSkid();
Buffer EngineTank();
Buffer EngineTankIdle();
Buffer EngineHelicopter();
Buffer EngineJet();
Buffer ElectricHum();
Buffer AmbientWind();
Buffer SaberHum();
Buffer GravityBeam();

// Music (SynthMusic.cpp).
Buffer MenuTheme();
Buffer BattleTheme();
Buffer BossTheme();

}  // namespace eng::synth
