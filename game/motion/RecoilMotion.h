#pragma once
#include "engine/core/Ref.h"
#include "game/motion/Motion.h"
#include "game/motion/MotionType.h"
#include "game/motion/Spring.h"

namespace Orvan::Kel::FPS {

class ACurves;
class RecoilData;

// The kick of firing: spring targets read from the held gun's recoil curves at the number of
// shots fired since the fire control was pressed, so releasing eases back to rest.
class RecoilMotion : public Motion {
public:
    eng::Ref<eng::Component> humanController;  // a MotionInputs, configured
    MotionType motionType = MotionType::Camera;
    Spring recoilSpringLocation;
    Spring recoilSpringRotation;
    const ACurves* recoilCurves = nullptr;
    const RecoilData* recoilData = nullptr;

    void Tick() override;
    eng::Vector3 GetLocation() override;
    eng::Vector3 GetEulerAngles() override;
};

}  // namespace Orvan::Kel::FPS
