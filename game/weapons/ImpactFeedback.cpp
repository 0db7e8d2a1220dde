#include "game/weapons/ImpactFeedback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/sandbox/EffectPooling.h"

namespace Orvan::Kel::FPS {

void ShowImpact(int fxId, eng::AudioClip* clip, eng::Vector3 pos, eng::Transform* parent, eng::Vector3 direction) {
    if (!EffectPooling::instance) return;
    eng::GameObject* effect =
        EffectPooling::instance->GetObject(fxId, [](eng::GameObject& candidate) { return candidate.activeInHierarchy(); });
    if (!effect) return;
    (void)parent;  // followed once the pooled effects can stick to a moving object
    effect->transform().SetPositionAndRotation(pos, eng::Quaternion::LookRotation(direction));
    effect->SetActive(true);
    if (!clip) return;
    if (eng::AudioSource* source = effect->GetComponentInChildren<eng::AudioSource>())
        source->PlayOneShot(eng::AudioClip::Find(clip->name()), 1);
}

}  // namespace Orvan::Kel::FPS
