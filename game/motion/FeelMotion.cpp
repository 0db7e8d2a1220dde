/*
 * Chooses which feel preset applies and turns the two springs into offsets, using the settings a
 * derived motion has pointed them at.
 */
#include "game/motion/FeelMotion.h"

#include "game/motion/FeelManager.h"
#include "game/motion/MotionInputs.h"

namespace Orvan::Kel::FPS {

const Motions::FeelPreset* FeelMotion::PresetFor(const MotionInputs& human) const {
    // The held pose is asked on each call, so a weapon with its own preset takes over from the
    // rig's at the next call after it is held.
    if (const Motions::FeelPreset* own = human.HeldPose().feel) return own;
    return feelManager ? feelManager->preset : nullptr;
}

eng::Vector3 FeelMotion::GetLocation() {
    return locationSettings ? springLocation.Evaluate(*locationSettings) : eng::Vector3{};
}

eng::Vector3 FeelMotion::GetEulerAngles() {
    return rotationSettings ? springRotation.Evaluate(*rotationSettings) : eng::Vector3{};
}

}  // namespace Orvan::Kel::FPS
