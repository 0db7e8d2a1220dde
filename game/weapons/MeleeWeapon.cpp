/*
 * Sweeps a blade through the world while a swing lasts and deals one hit per collider. CheckAttack
 * starts the sweep and makes the first check at once, LateUpdate repeats it while isAttacking
 * holds, and EndAttack stops it. The colliders list carries the memory between frames and is
 * emptied at both ends of a swing, so the next swing can strike the same targets again.
 */
#include "game/weapons/MeleeWeapon.h"

#include <algorithm>
#include <span>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/characters/Entity.h"
#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

void MeleeWeapon::Awake() {
    Weapon::Awake();
    colliders.reserve(MAX_HITS * 4);  // a swing through a crowd stays off the heap
}

void MeleeWeapon::Attack(float) {
    if (const Monet::MeleeData* data = meleeData()) PlayClip(data->attackClip);
}

void MeleeWeapon::CheckAttack() {
    // A second call within one swing must not clear the list, or targets already struck would be
    // struck again.
    if (isAttacking) return;
    colliders.clear();
    isAttacking = true;
    Check();
}

void MeleeWeapon::EndAttack() {
    isAttacking = false;
    colliders.clear();
}

void MeleeWeapon::LateUpdate() {
    if (isAttacking) Check();
}

void MeleeWeapon::Check() {
    const eng::Transform* root = guard.get();
    const eng::Transform* tip = point.get();
    const GameController* game = GameController::instance.get();
    if (!root || !tip || !game) return;
    const eng::Vector3 from = root->position();
    const eng::Vector3 along = tip->position() - from;
    // The ray is as long as the blade, so nothing past the tip is struck, and one check yields at
    // most MAX_HITS contacts.
    const int count = eng::Physics::RaycastNonAlloc({from, along.normalized()}, std::span(hits), along.magnitude(),
                                                    game->projectileHitLayer);
    Entity* self = owner ? owner->HolderEntity() : nullptr;
    for (int i = 0; i < count; ++i) {
        const eng::RaycastHit& hit = hits[static_cast<size_t>(i)];
        if (std::find(colliders.begin(), colliders.end(), hit.collider) != colliders.end()) continue;
        if (EffectPooling* pool = EffectPooling::instance.get())
            if (Effecter* effect = pool->Get<Effecter>(EffectNumber::MELEE_HIT)) effect->Active(hit.point);
        colliders.push_back(hit.collider);
        // The holder's own colliders are remembered before being skipped, so later frames drop
        // them at the search above.
        if (self && hit.collider->transform().IsChildOf(self->transform())) continue;
        Entity* struck = hit.collider->GetComponent<Entity>();
        if (struck && self) struck->GetDmg(*self);
        else if (!struck)
            if (const Monet::MeleeData* data = meleeData()) PlayClip(data->hitClip);
    }
}

void MeleeWeapon::PlayClip(const eng::NamedRef<eng::AudioClip>& clip) {
    if (SoundHandler* sound = soundHandler.get(); sound && clip) sound->PlaySFX(clip.get(), 1);
}

}  // namespace Orvan::Kel::FPS
