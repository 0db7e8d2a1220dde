/*
 * Keeps a beam burning between attacks. Attack switches it on, spends a round and stores the view;
 * Update then casts a ray along that view each frame and passes a hit to Touch, which deals the
 * damage and shows the zap. EndAttack clears isHolding, which stops the casting.
 */
#include "game/weapons/GunElectric.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/characters/Entity.h"
#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

void GunElectric::Attack(float) {
    // Attacks repeated during one hold must not restart the beam or its hum, so both start on the
    // first alone.
    if (!isHolding) {
        if (eng::ParticleSystem* beam = par.get()) beam->Play();
        if (SoundHandler* sound = soundHandler.get(); sound && humClip) sound->PlayLoop(humClip.get(), 0.6f);
    }
    isHolding = true;
    PlayFire();
    SpendRound();
    ShowShot();
    // Without an owner this clears the view, and Update casts nothing.
    trans = owner ? owner->AimTransform() : nullptr;
}

void GunElectric::EndAttack() {
    isAttacking = false;
    // Disabling the gun also lands here, so the loop is stopped only if a hold was under way.
    if (isHolding)
        if (SoundHandler* sound = soundHandler.get()) sound->StopLoop();
    isHolding = false;
    if (eng::ParticleSystem* beam = par.get()) beam->Stop();
}

void GunElectric::Update() {
    const eng::Transform* view = trans.get();
    const GameController* game = GameController::instance.get();
    if (!isHolding || !view || !game) return;
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(view->position(), view->forward(), hit, range, game->projectileHitLayer)) Touch(hit);
}

// Only an entity on the collider's own object burns: a loose part of something does not.
void GunElectric::Touch(const eng::RaycastHit& hit) {
    // Damage comes before the effect check below, so a zap still showing never holds it back.
    if (Entity* struck = hit.collider->GetComponent<Entity>())
        struck->GetDmg(Data()->dmg, owner ? owner->HolderEntity() : nullptr);
    if (const Effecter* showing = zap_.get(); showing && showing->IsUsing()) return;
    EffectPooling* pool = EffectPooling::instance.get();
    Effecter* effect = pool ? pool->Get<Effecter>(EffectNumber::ELECTRIC_HIT) : nullptr;
    if (!effect) return;
    // Parented to the collider so that the zap follows a moving target.
    effect->SetParent(hit.collider->transform(), hit.point);
    effect->Active(hit.point, hit.normal);
    if (SoundHandler* sound = effect->GetComponentInChildren<SoundHandler>(); sound && clip) sound->PlaySFX(clip.get(), 1);
    zap_ = effect;
}

}  // namespace Orvan::Kel::FPS
