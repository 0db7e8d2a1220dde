#pragma once
#include <cstdint>

namespace Orvan::Kel::FPS {

// What the player sits in; None is on foot. Picks the control layout and the camera.
enum class InteractableName : int32_t { None = 0, Car = 1, Tank = 2, Helicopter = 3, JetFighter = 4 };

}  // namespace Orvan::Kel::FPS
