/*
 * Turns look and movement input into spring targets through the sway curves of the current pose.
 * Each input is sampled axis by axis and summed, and then the look and movement results are summed
 * into one location and one rotation. Tick only sets targets and settings; when the character or
 * the preset is missing, those of the last tick stay.
 */
#include "game/motion/SwayMotion.h"

#include "engine/anim/Animator.h"
#include "game/motion/CurveTriple.h"
#include "game/motion/FeelManager.h"
#include "game/motion/MotionInputs.h"

namespace Orvan::Kel::FPS {

using Motions::SwayDirection;
using Motions::SwayType;

namespace {

struct Offsets {
    eng::Vector3 location;
    eng::Vector3 rotation;
};

Offsets Sample(const SwayDirection& direction, float input) {
    return {SampleCurves(direction.locationCurves, input, direction.locationMultiplier),
            SampleCurves(direction.rotationCurves, input, direction.rotationMultiplier)};
}

// Each axis reads its own curves: input (2, 0) samples the horizontal ones at 2 and the vertical
// ones at 0, and both results count.
Offsets Sample(const SwayType& type, eng::Vector2 input) {
    const Offsets horizontal = Sample(type.horizontal, input.x);
    const Offsets vertical = Sample(type.vertical, input.y);
    return {horizontal.location + vertical.location, horizontal.rotation + vertical.rotation};
}

}  // namespace

void SwayMotion::Tick() {
    const MotionInputs* human = InputsOf(controller);
    if (!human) return;
    const Motions::FeelPreset* preset = PresetFor(*human);
    if (!preset) return;
    // Chosen afresh each tick, so a change of pose or preset switches curves and spring settings
    // together.
    swayData = &preset->GetFeel(motionType).GetState(characterAnimator.get()).swayData;
    const Offsets look = Sample(swayData->look, human->LookDelta());
    const Offsets movement = Sample(swayData->movement, human->MoveAxis());
    springLocation.UpdateEndValue(look.location + movement.location);
    springRotation.UpdateEndValue(look.rotation + movement.rotation);
    // One setting drives both springs, where OffsetMotion has a separate one for each.
    locationSettings = rotationSettings = &swayData->springSettings;
}

}  // namespace Orvan::Kel::FPS
