#pragma once
#include "game/weapons/Gun.h"

class Effecter;

namespace eng {
struct RaycastHit;
}

namespace Orvan::Kel::FPS {

// A short beam from the view: while it is on, whatever entity it touches loses the gun's
// damage every frame, so its damage a second is that times the frame rate.
class GunElectric : public Gun {
public:
    eng::Ref<eng::ParticleSystem> par;   // the beam
    bool isHolding = false;
    eng::Ref<eng::Transform> trans;      // the view, taken at each attack
    float range = 10;
    eng::NamedRef<eng::AudioClip> clip;  // the zap on what it touches
    eng::NamedRef<eng::AudioClip> humClip;  // looped while the beam is on

    void Attack(float spreedMultiplier) override;
    void EndAttack() override;
    void Update() override;
    // A switch or hide mid-beam ends it, or the gun would burn on once it came out again.
    void OnDisable() override { EndAttack(); }

private:
    void Touch(const eng::RaycastHit& hit);

    eng::Ref<Effecter> zap_;  // the hit effect showing now: one at a time, not one a frame
};

}  // namespace Orvan::Kel::FPS
