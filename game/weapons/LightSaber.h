#pragma once
#include "game/weapons/MeleeWeapon.h"

namespace Orvan::Kel::FPS {

class LightSaberBlade;

// A blade whose swing leaves a glowing ribbon from its impact frame to its end.
class LightSaber : public MeleeWeapon {
public:
    eng::Ref<LightSaberBlade> lightSaberBlade;
    eng::NamedRef<eng::AudioClip> humClip;  // looped while the saber is out

    void CheckAttack() override;
    void EndAttack() override;
    // The hum starts once the saber is out and its sound source with it.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool humming_ = false;
};

}  // namespace Orvan::Kel::FPS
