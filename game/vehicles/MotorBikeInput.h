#pragma once

namespace Orvan::Kel::FPS {

// What the rider asks of the bike this frame.
struct MotorBikeInput {
    float gas = 0;    // 0 to 1
    float brake = 0;  // 0 to 1
    float steer = 0;  // -0.8 to 0.8
    bool wheelie = false;
    bool rearBrake = false;

    void Reset() { *this = {}; }
};

}  // namespace Orvan::Kel::FPS
