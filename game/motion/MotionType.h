#pragma once

namespace Orvan::Kel::FPS {

// Which rig a motion moves: the camera pivot or the weapon holder.
enum class MotionType { Camera = 0, Item = 1 };

}  // namespace Orvan::Kel::FPS
