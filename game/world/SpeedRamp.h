#pragma once
#include "engine/core/Component.h"

namespace Orvan::Kel::FPS {

// Shoots things on: characters along the way they already go, other bodies along the ramp's
// forward axis, harder for heavier ones.
class SpeedRamp : public eng::Component {
public:
    float force = 100;

    void ApplyForce(eng::GameObject& target);
    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace Orvan::Kel::FPS
