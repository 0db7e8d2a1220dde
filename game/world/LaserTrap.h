#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// A beam that throws back whatever touches it: characters through their movement, other bodies
// through their rigid body.
class LaserTrap : public eng::Component {
public:
    bool isDeactive = false;  // bodies pass unthrown; the player is still thrown back
    float force = 100;

    void ApplyLaser(eng::Vector3 dir, eng::GameObject& target);
    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace Orvan::Kel::FPS
