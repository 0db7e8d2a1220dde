#include "game/motion/FeelMotion.h"

namespace Orvan::Kel::FPS {

eng::Vector3 FeelMotion::GetLocation() {
    return locationSettings ? springLocation.Evaluate(*locationSettings) : eng::Vector3{};
}

eng::Vector3 FeelMotion::GetEulerAngles() {
    return rotationSettings ? springRotation.Evaluate(*rotationSettings) : eng::Vector3{};
}

}  // namespace Orvan::Kel::FPS
