/*
 * Holds the tuning data of the procedural motions as a tree of plain records: a preset has a feel
 * per rig, a feel has a state per pose, and a state has its rest offset, sway and air curves. Each
 * record's Describe ties the key names of a data file to its members, so a new member also needs
 * an entry there. The motions read the tree through GetFeel and GetState and keep pointers into it
 * between frames.
 */
#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/services/AssetSchema.h"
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

    static void Describe(eng::AssetSchema<FeelStateOffset>& s) {
        s.optional("offsetLocation", &FeelStateOffset::offsetLocation);
        s.optional("springSettingsLocation", &FeelStateOffset::springSettingsLocation);
        s.optional("offsetRotation", &FeelStateOffset::offsetRotation);
        s.optional("springSettingsRotation", &FeelStateOffset::springSettingsRotation);
    }
};

// One axis of input (look or movement) turned into location and rotation curves of that input.
struct SwayDirection {
    float locationMultiplier = 1;
    std::vector<eng::AnimationCurve> locationCurves;
    float rotationMultiplier = 1;
    std::vector<eng::AnimationCurve> rotationCurves;

    static void Describe(eng::AssetSchema<SwayDirection>& s) {
        s.field("locationMultiplier", &SwayDirection::locationMultiplier, 1.0f);
        s.optional("locationCurves", &SwayDirection::locationCurves);
        s.field("rotationMultiplier", &SwayDirection::rotationMultiplier, 1.0f);
        s.optional("rotationCurves", &SwayDirection::rotationCurves);
    }
};

// Sway for one two-axis input: horizontal is sampled at its x and vertical at its y, and the two
// results are added.
struct SwayType {
    SwayDirection horizontal;
    SwayDirection vertical;

    static void Describe(eng::AssetSchema<SwayType>& s) {
        s.optional("horizontal", &SwayType::horizontal);
        s.optional("vertical", &SwayType::vertical);
    }
};

// Look and movement sway are summed into one target, so a single spring setting serves both, for
// location and rotation alike.
struct SwayData {
    SwayType look;
    SwayType movement;
    SpringSettings springSettings = SpringSettings::Default();

    static void Describe(eng::AssetSchema<SwayData>& s) {
        s.optional("look", &SwayData::look);
        s.optional("movement", &SwayData::movement);
        s.optional("springSettings", &SwayData::springSettings);
    }
};

// OffsetMotion recognises the pose by the address of this record inside its Feel, so GetState has
// to keep returning a reference to the member and not to a copy.
struct FeelState {
    FeelStateOffset offset;
    SwayData swayData;
    eng::AssetRef<ACurves> jumpingCurves;
    eng::AssetRef<ACurves> fallingCurves;
    eng::AssetRef<ACurves> landingCurves;

    static void Describe(eng::AssetSchema<FeelState>& s) {
        s.optional("offset", &FeelState::offset);
        s.optional("swayData", &FeelState::swayData);
        s.optional("jumpingCurves", &FeelState::jumpingCurves);
        s.optional("fallingCurves", &FeelState::fallingCurves);
        s.optional("landingCurves", &FeelState::landingCurves);
    }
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

    static void Describe(eng::AssetSchema<Feel>& s) {
        s.optional("standing", &Feel::standing);
        s.optional("crouching", &Feel::crouching);
        s.optional("aiming", &Feel::aiming);
        s.optional("running", &Feel::running);
    }
};

class FeelPreset : public eng::Asset {
public:
    Feel cameraFeel;
    Feel itemFeel;

    // Throws std::invalid_argument for a value that names no rig.
    const Feel& GetFeel(MotionType motionType) const;

    static void Describe(eng::AssetSchema<FeelPreset>& s) {
        s.field("cameraFeel", &FeelPreset::cameraFeel);
        s.field("itemFeel", &FeelPreset::itemFeel);
    }
};

}  // namespace Orvan::Kel::FPS::Motions
