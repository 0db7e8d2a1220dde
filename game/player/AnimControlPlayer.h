#pragma once
#include "game/characters/AnimControl.h"

namespace Orvan::Kel::FPS {

class HumanController;

// Shows the player's state on its arms each frame: locomotion, look turn, aiming, pose, death,
// and the end of a round-by-round reload.
class AnimControlPlayer : public AnimControl {
public:
    float dampTimeTurning = 0.4f;
    float dampTimeLocomotion = 0.15f;
    float dampTimeAiming = 0.3f;
    float aimingSpeedMultiplier = 1;
    eng::Ref<HumanController> controller;

    void UpdateAnimator() override;
    void Reload(std::string_view reloadState) override;
};

}  // namespace Orvan::Kel::FPS
