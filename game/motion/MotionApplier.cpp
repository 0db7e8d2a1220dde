/*
 * Runs the subscribed motions in list order and writes their weighted sum to the transform in one
 * go.
 */
#include "game/motion/MotionApplier.h"

#include "engine/core/Transform.h"
#include "game/motion/Motion.h"

namespace Orvan::Kel::FPS {

void MotionApplier::Awake() { trans = &transform(); }

void MotionApplier::LateUpdate() {
    eng::Vector3 location;
    eng::Vector3 angles;
    for (const eng::Ref<Motion>& ref : motions) {
        Motion* motion = ref.get();
        // A motion that is gone leaves a null entry, which is skipped and stays in the list.
        if (!motion) continue;
        // Ticks first, because it sets the targets and settings the getters below work from.
        motion->Tick();
        location += motion->GetLocation() * motion->alpha;
        angles += motion->GetEulerAngles() * motion->alpha;
    }
    // Add builds on the pose it reads back, so something has to rewrite that pose each frame or
    // the offsets pile up.
    if (mode == ApllyMode::Add) {
        trans->SetLocalPosition(trans->localPosition() + location);
        trans->SetLocalEulerAngles(trans->localEulerAngles() + angles);
    } else {
        trans->SetLocalPosition(location);
        trans->SetLocalEulerAngles(angles);
    }
}

}  // namespace Orvan::Kel::FPS
