#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetRef.h"
#include "engine/services/AssetSchemaFwd.h"
#include "game/motion/MotionType.h"
#include "game/motion/RecoilData.h"
#include "game/motion/SpringSettings.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::FPS::Motions {

// The rest offset of one pose and the springs that ease into it.
struct FeelStateOffset {
    // Added on top of the held weapon's own offset for the pose, so zero leaves that one
    // unchanged.
    eng::Vector3 offsetLocation;
    // Without a value from the data this is damping 15 against stiffness 1 and mass 1. Critical
    // damping would be 2 * sqrt(1 * 1) = 2, so the default creeps to its target and does not swing
    // past it.
    SpringSettings springSettingsLocation = SpringSettings::Default();
    eng::Vector3 offsetRotation;
    SpringSettings springSettingsRotation = SpringSettings::Default();

    static void Describe(eng::AssetSchema<FeelStateOffset>& s);
};

// One axis of input (look or movement) turned into location and rotation curves of that input.
struct SwayDirection {
    float locationMultiplier = 1;
    std::vector<eng::AnimationCurve> locationCurves;
    float rotationMultiplier = 1;
    std::vector<eng::AnimationCurve> rotationCurves;

    static void Describe(eng::AssetSchema<SwayDirection>& s);
};

struct SwayType {
    SwayDirection horizontal;
    SwayDirection vertical;

    static void Describe(eng::AssetSchema<SwayType>& s);
};

struct SwayData {
    SwayType look;
    SwayType movement;
    SpringSettings springSettings = SpringSettings::Default();

    static void Describe(eng::AssetSchema<SwayData>& s);
};

struct FeelState {
    FeelStateOffset offset;
    SwayData swayData;
    eng::AssetRef<ACurves> jumpingCurves;
    eng::AssetRef<ACurves> fallingCurves;
    eng::AssetRef<ACurves> landingCurves;

    static void Describe(eng::AssetSchema<FeelState>& s);
};

// The feel of one rig (camera or held item) in each pose.
struct Feel {
    // Also the fallback when none of the three flags is set.
    FeelState standing;
    FeelState crouching;
    FeelState aiming;
    FeelState running;

    // Running wins over aiming, aiming over crouching; standing without an animator.
    const FeelState& GetState(const eng::Animator* characterAnimator) const;

    static void Describe(eng::AssetSchema<Feel>& s);
};

class FeelPreset : public eng::Asset {
public:
    Feel cameraFeel;
    Feel itemFeel;

    // Throws std::invalid_argument for a value that names no rig.
    const Feel& GetFeel(MotionType motionType) const;

    static void Describe(eng::AssetSchema<FeelPreset>& s);
};

}  // namespace Orvan::Kel::FPS::Motions
