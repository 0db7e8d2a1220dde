/*
 * Picks a rig's feel from a preset and then the pose within it from the animator's flags; both
 * results are references into the preset, so they are valid only as long as it lives.
 */
#include "game/motion/FeelPreset.h"

#include <stdexcept>

#include "engine/anim/Animator.h"

namespace Orvan::Kel::FPS::Motions {

const FeelState& Feel::GetState(const eng::Animator* characterAnimator) const {
    if (!characterAnimator) return standing;
    if (characterAnimator->GetBool("Running")) return running;
    if (characterAnimator->GetBool("Aim")) return aiming;
    if (characterAnimator->GetBool("Crouching")) return crouching;
    return standing;
}

const Feel& FeelPreset::GetFeel(MotionType motionType) const {
    switch (motionType) {
        case MotionType::Item: return itemFeel;
        case MotionType::Camera: return cameraFeel;
    }
    // Reached only by a value cast from outside the enumerators, since both cases above return.
    throw std::invalid_argument("no feel for motion type " + std::to_string(static_cast<int>(motionType)));
}

}  // namespace Orvan::Kel::FPS::Motions
