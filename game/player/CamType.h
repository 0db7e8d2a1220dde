/*
 * Names the camera modes that serve as keys for the virtual cameras.
 */
#pragma once
#include <cstdint>

namespace Orvan::Kel::FPS {

enum class CamType : int32_t { FPS = 0, Car = 1, Motorbike = 2, Helicopter = 3 };

}  // namespace Orvan::Kel::FPS
