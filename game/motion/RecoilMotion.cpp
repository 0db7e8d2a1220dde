/*
 * Samples the held gun's recoil curves at the shot count and makes the results the targets of two
 * springs. Tick picks the record and the curves; the getters then advance the springs with those
 * curves' own settings. Each getter call moves its spring by a whole frame, so a second call in
 * the same frame would speed the kick up.
 */
#include "game/motion/RecoilMotion.h"

#include "game/motion/CurveTriple.h"
#include "game/motion/MotionInputs.h"
#include "game/motion/RecoilData.h"

namespace Orvan::Kel::FPS {

void RecoilMotion::Tick() {
    const MotionInputs* human = InputsOf(humanController);
    if (!human) return;
    const RecoilData* held = human->HeldRecoil(motionType);
    if (!held) return;  // no gun: the springs keep their last targets
    recoilData = held;
    // Hard recoil keeps the curves at 0 whatever the count; otherwise three shots fired sample
    // them at 3.
    const float t = human->HeldHardRecoil() ? 0.0f : static_cast<float>(human->ShotsFired());
    const bool aiming = human->IsAiming();
    // Multiplies with the curves' own multiplier below: 0.5 here and 2 there give 1.
    const float m = aiming ? recoilData->AmingStateMultiplier() : recoilData->StandingStateMultiplier();
    recoilCurves = aiming ? recoilData->AimingState() : recoilData->StandingState();
    eng::Vector3 location;
    eng::Vector3 rotation;
    // With no curves for this state the targets go to zero, and the getters return zero without
    // advancing the springs.
    if (recoilCurves) {
        location = SampleCurves(recoilCurves->LocationCurves(), t, m * recoilCurves->LocationMultiplier());
        rotation = SampleCurves(recoilCurves->RotationCurves(), t, m * recoilCurves->RotationMultiplier());
    }
    recoilSpringLocation.UpdateEndValue(location);
    recoilSpringRotation.UpdateEndValue(rotation);
}

eng::Vector3 RecoilMotion::GetLocation() {
    if (!recoilCurves) return {};
    return recoilSpringLocation.Evaluate(recoilCurves->LocationSpring());
}

eng::Vector3 RecoilMotion::GetEulerAngles() {
    if (!recoilCurves) return {};
    return recoilSpringRotation.Evaluate(recoilCurves->RotationSpring());
}

}  // namespace Orvan::Kel::FPS
