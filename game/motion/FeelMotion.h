#pragma once
#include "engine/core/Ref.h"
#include "game/motion/Motion.h"
#include "game/motion/MotionType.h"
#include "game/motion/Spring.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::FPS {

namespace Motions {
class FeelManager;
class FeelPreset;
}
class MotionInputs;

// A motion tuned by the rig's feel preset for the character's pose: two springs whose targets
// and settings its Tick picks. Without settings yet it offsets nothing.
class FeelMotion : public Motion {
public:
    eng::Ref<Motions::FeelManager> feelManager;
    eng::Ref<eng::Animator> characterAnimator;
    eng::Ref<eng::Component> controller;  // a MotionInputs, configured
    MotionType motionType = MotionType::Item;
    Spring springLocation;
    Spring springRotation;

    eng::Vector3 GetLocation() override;
    eng::Vector3 GetEulerAngles() override;

protected:
    // The held weapon's own preset, else the rig's; null without either.
    const Motions::FeelPreset* PresetFor(const MotionInputs& human) const;

    const SpringSettings* locationSettings = nullptr;  // in the shared preset
    const SpringSettings* rotationSettings = nullptr;
};

}  // namespace Orvan::Kel::FPS
