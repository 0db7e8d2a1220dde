#pragma once

namespace Orvan::Kel::FPS {

// What the driver asks of a car this frame. The brake pedal also reverses once the car stands.
struct CarInput {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1 left .. 1 right
    bool handbrake = false;
};

}  // namespace Orvan::Kel::FPS
