#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/bots/BotController.h"

namespace eng {
class ParticleSystem;
}

namespace Orvan::Kel::FPS {

// Shoots a laser from `laserTrans` on its attack's blow, flashing `muzzle` as the attack starts.
class ToiletLaserController : public BotController {
public:
    eng::Ref<eng::Transform> laserTrans;
    eng::Ref<eng::ParticleSystem> muzzle;

    void AnimationAttack() override;
    void AnimationAttackStart() override;
};

// Its special fires a volley: one laser from each of `laserTrans`, in order.
class ToiletCrabController : public BotController {
public:
    std::vector<eng::Ref<eng::Transform>> laserTrans;

    void AnimationSpecial() override;
    void AnimationSpecialStart() override;
};

// Its special throws a bomb from `throwTrans` at the player.
class ToiletAxitController : public BotController {
public:
    static constexpr float MAX_THROW_SPEED = 30;
    static constexpr float DIRECT_THROW_SPEED = 10;

    eng::Ref<eng::Transform> throwTrans;
    eng::Ref<eng::Transform> launch;  // kept for the rig, not read

    void AnimationSpecial() override;

    // A lob from `from` that lands on `aim` under `gravity` (m/s², downwards): at least 45° and
    // always above the line to the aim, no faster than MAX_THROW_SPEED; a straight throw at
    // DIRECT_THROW_SPEED where no lob exists (no gravity, the aim straight above or below).
    // Always finite.
    static eng::Vector3 LaunchVelocity(eng::Vector3 from, eng::Vector3 aim, float gravity);
};

}  // namespace Orvan::Kel::FPS
