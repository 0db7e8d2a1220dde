#pragma once
#include "game/audio/Effecter.h"
#include "game/weapons/Blast.h"

namespace Orvan::Kel::FPS {

class Entity;

// The pooled explosion that also hurts what stands near it. A round that bursts with its own
// blast shows it as a plain effect; a detonation (a grenade's) comes through Explode.
class Explosion : public Effecter {
public:
    Blast blast;

    Explosion& Explode(eng::Vector3 pos, Entity* attacker);
};

}  // namespace Orvan::Kel::FPS
