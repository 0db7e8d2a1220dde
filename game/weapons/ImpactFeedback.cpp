/*
 * Takes an effect from the pool, places it, attaches it, switches it on and then plays the sound,
 * in that order.
 */
#include "game/weapons/ImpactFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/EffectPooling.h"

namespace Orvan::Kel::FPS {

void ShowImpact(int fxId, eng::AudioClip* clip, eng::Vector3 pos, eng::Transform* parent, eng::Vector3 direction) {
    Effecter* effect = EffectPooling::instance ? EffectPooling::instance->Get<Effecter>(fxId) : nullptr;
    // Covers both a missing pool and a number the pool has nothing for.
    if (!effect) return;
    effect->transform().SetPositionAndRotation(pos, eng::Quaternion::LookRotation(direction));
    // The position goes in again with the parent; without a parent the effect stays where it was
    // just placed.
    if (parent) effect->SetParent(*parent, pos);
    effect->Active();
    // After the activation: a source on an inactive object plays nothing.
    if (SoundHandler* sound = effect->GetComponentInChildren<SoundHandler>()) sound->PlaySFX(clip, 1);
}

}  // namespace Orvan::Kel::FPS
