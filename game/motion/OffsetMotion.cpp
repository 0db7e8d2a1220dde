/*
 * Turns the character's pose into targets for a location and a rotation spring. Tick takes the
 * weapon's offset for the pose, adds the scope, action and feel shares, and stores the spring
 * settings to use. It does not advance the springs itself.
 */
#include "game/motion/OffsetMotion.h"

#include "engine/anim/Animator.h"
#include "game/motion/FeelManager.h"
#include "game/motion/ItemOffsetData.h"
#include "game/motion/MotionInputs.h"

namespace Orvan::Kel::FPS {

using Motions::Feel;
using Motions::FeelState;

void OffsetMotion::Tick() {
    // Missing inputs leave the springs on their last targets.
    const MotionInputs* human = InputsOf(controller);
    if (!human || !characterAnimator) return;
    const HeldItemPose held = human->HeldPose();
    const Motions::FeelPreset* preset = PresetFor(*human);
    if (!preset || !held.offsets) return;
    const ItemOffsetData& d = *held.offsets;
    const Feel& feel = preset->GetFeel(motionType);
    const eng::Animator& animator = *characterAnimator;

    eng::Vector3 location = d.standingLocation;
    eng::Vector3 rotation = d.standingRotation;
    feelState = &feel.GetState(&animator);
    // GetState returns a member of `feel`, so comparing addresses tells which pose it chose
    // without testing the flags again. Standing needs no branch, as its offsets are the starting
    // values.
    if (feelState == &feel.running) {
        location = d.runningLocation;
        rotation = d.runningRotation;
    } else if (feelState == &feel.aiming) {
        location = d.aimingLocation + held.scopeAimingLocation;
        rotation = d.aimingRotation + held.scopeAimingRotation;
    } else if (feelState == &feel.crouching) {
        location = d.crouchingLocation;
        rotation = d.crouchingRotation;
    }
    // The share of the action offset, applied in every pose and not clamped here: at 0.5 an action
    // location of 0.04 m adds 0.02 m.
    const float f = animator.GetFloat("Alpha Action Offset");
    springLocation.UpdateEndValue(location + d.actionLocation * f + feelState->offset.offsetLocation);
    springRotation.UpdateEndValue(rotation + d.actionRotation * f + feelState->offset.offsetRotation);
    // These point into the preset, so it has to outlive their use.
    locationSettings = &feelState->offset.springSettingsLocation;
    rotationSettings = &feelState->offset.springSettingsRotation;
}

}  // namespace Orvan::Kel::FPS
