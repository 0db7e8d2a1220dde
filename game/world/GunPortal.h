#pragma once
#include "game/weapons/Gun.h"

namespace Orvan::Kel::FPS {

// Moves one of the scene's two portals to the surface under the view: the first from the hip,
// the second while aiming. No animation, sound or ammunition.
class GunPortal : public Gun {
public:
    float range = 1000;

    void Attack(float spreedMultiplier) override;
};

}  // namespace Orvan::Kel::FPS
