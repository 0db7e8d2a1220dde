/*
 * Runs a charge's fuse from a count of seconds. Activation loads the count, each batch update
 * lowers it, and the update that finds it below zero swaps the grenade for a pooled effect.
 */
#include "game/weapons/Grenade.h"

#include "engine/core/Transform.h"
#include "game/audio/EffectNumbers.h"
#include "game/sandbox/EffectPooling.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/GrenadeData.h"

namespace Orvan::Kel::FPS {

void Grenade::Active() {
    const auto* data = dynamic_cast<const Monet::GrenadeData*>(projectileData);
    // A record of another type, or none, gives the default fuse of 3 seconds.
    timer = data ? data->timeToExplode : Monet::GrenadeData{}.timeToExplode;
    Projectile::Active();
}

void Grenade::BatchUpdate(float deltaTime) {
    if (isDeactive) return;
    // Tested before the subtraction, so the blast comes one update after the count drops below
    // zero.
    if (timer < 0) {
        Explode();
        return;
    }
    timer -= deltaTime;
}

void Grenade::Explode() {
    EffectPooling* pool = EffectPooling::instance.get();
    if (Effecter* effect = pool ? pool->Get<Effecter>(EffectNumber::EXPLOSION) : nullptr) {
        // An effect that is no Explosion is merely shown, without the attacker.
        if (auto* explosion = dynamic_cast<Explosion*>(effect))
            explosion->Explode(trans->position(), attacker.get());
        else
            effect->Active(trans->position());
    }
    Deactive();
}

}  // namespace Orvan::Kel::FPS
