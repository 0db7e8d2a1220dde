/*
 * Hooks a motion into its applier on creation; with no applier found it stays unsubscribed.
 */
#include "game/motion/Motion.h"

#include "game/motion/MotionApplier.h"

namespace Orvan::Kel::FPS {

void Motion::Awake() {
    if (!motionApplier) motionApplier = GetComponent<MotionApplier>();
    if (motionApplier) motionApplier->Subscribe(*this);
}

}  // namespace Orvan::Kel::FPS
