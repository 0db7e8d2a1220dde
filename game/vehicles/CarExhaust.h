#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace Orvan::Kel::FPS {

class CarDrive;

// Exhaust smoke: a thin trickle at idle, thicker under throttle, none with the engine off.
class CarExhaust : public eng::Component {
public:
    eng::Ref<CarDrive> car;
    eng::Ref<eng::ParticleSystem> smoke;
    float idleRate = 8;       // puffs per second
    float throttleRate = 40;  // added at full throttle

    void Update() override;
};

}  // namespace Orvan::Kel::FPS
