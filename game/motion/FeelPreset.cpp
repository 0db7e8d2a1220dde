/*
 * Picks the feel record for a rig and a pose, and binds the preset's nested records to their keys
 * in the data files. A lookup goes through GetFeel and then GetState; both return references into
 * the preset, so a pointer taken from them lasts only as long as the preset does. The Describe
 * functions follow the same nesting, each naming just the members of its own level.
 */
#include "game/motion/FeelPreset.h"

#include "engine/services/AssetSchema.h"

#include <stdexcept>

#include "engine/anim/Animator.h"

namespace Orvan::Kel::FPS::Motions {

const FeelState& Feel::GetState(const eng::Animator* characterAnimator) const {
    if (!characterAnimator) return standing;
    // Several flags can be set at once, so the order of these tests is the priority: with Running
    // and Aim both true, running is returned and Aim is not even read.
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
    // The switch has no default, so a number outside the enum, such as 2, ends up here and is
    // named in the message.
    throw std::invalid_argument("no feel for motion type " + std::to_string(static_cast<int>(motionType)));
}

void FeelStateOffset::Describe(eng::AssetSchema<FeelStateOffset>& s) {
    s.optional("offsetLocation", &FeelStateOffset::offsetLocation);
    s.optional("springSettingsLocation", &FeelStateOffset::springSettingsLocation);
    s.optional("offsetRotation", &FeelStateOffset::offsetRotation);
    s.optional("springSettingsRotation", &FeelStateOffset::springSettingsRotation);
}

void SwayDirection::Describe(eng::AssetSchema<SwayDirection>& s) {
    // The 1.0f repeats the member's initialiser in the header; change the two together.
    s.field("locationMultiplier", &SwayDirection::locationMultiplier, 1.0f);
    s.optional("locationCurves", &SwayDirection::locationCurves);
    s.field("rotationMultiplier", &SwayDirection::rotationMultiplier, 1.0f);
    s.optional("rotationCurves", &SwayDirection::rotationCurves);
}

void SwayType::Describe(eng::AssetSchema<SwayType>& s) {
    s.optional("horizontal", &SwayType::horizontal);
    s.optional("vertical", &SwayType::vertical);
}

void SwayData::Describe(eng::AssetSchema<SwayData>& s) {
    s.optional("look", &SwayData::look);
    s.optional("movement", &SwayData::movement);
    s.optional("springSettings", &SwayData::springSettings);
}

void FeelState::Describe(eng::AssetSchema<FeelState>& s) {
    s.optional("offset", &FeelState::offset);
    s.optional("swayData", &FeelState::swayData);
    s.optional("jumpingCurves", &FeelState::jumpingCurves);
    s.optional("fallingCurves", &FeelState::fallingCurves);
    s.optional("landingCurves", &FeelState::landingCurves);
}

void Feel::Describe(eng::AssetSchema<Feel>& s) {
    s.optional("standing", &Feel::standing);
    s.optional("crouching", &Feel::crouching);
    s.optional("aiming", &Feel::aiming);
    s.optional("running", &Feel::running);
}

void FeelPreset::Describe(eng::AssetSchema<FeelPreset>& s) {
    s.field("cameraFeel", &FeelPreset::cameraFeel);
    s.field("itemFeel", &FeelPreset::itemFeel);
}

}  // namespace Orvan::Kel::FPS::Motions
