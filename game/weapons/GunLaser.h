#pragma once
#include "game/weapons/Gun.h"

namespace Orvan::Kel::FPS {

// Its bolt leaves the muzzle, not the eye, yet meets what the crosshair points at.
class GunLaser : public Gun {
public:
    eng::Ref<eng::Transform> headPoint;  // the muzzle

    void Attack(float spreedMultiplier) override;
};

}  // namespace Orvan::Kel::FPS
