/*
 * Collects the animator parameter and layer names used by the characters, so that code refers to
 * one constant instead of repeating text. Parameters are stored as integer hashes, while layers
 * stay as strings because AnimControl looks up their indices by name. The quoted text has to match
 * the authored controllers exactly, including its spaces.
 */
#pragma once
#include "engine/anim/AnimatorController.h"

namespace Orvan::Kel::FPS {

// The animator parameters the characters write and read, hashed once at compile time.
struct AnimHash {
    static constexpr int Dead = eng::AnimatorHash("Dead");
    static constexpr int Aim = eng::AnimatorHash("Aim");
    static constexpr int Crouching = eng::AnimatorHash("Crouching");
    static constexpr int Stop = eng::AnimatorHash("Stop");
    static constexpr int Reloading = eng::AnimatorHash("Reloading");
    static constexpr int Inspecting = eng::AnimatorHash("Inspecting");
    static constexpr int Meleeing = eng::AnimatorHash("Meleeing");
    static constexpr int Grenading = eng::AnimatorHash("Grenading");
    static constexpr int Holstered = eng::AnimatorHash("Holstered");
    static constexpr int Running = eng::AnimatorHash("Running");
    static constexpr int Attack = eng::AnimatorHash("Attack");
    // The constant drops the spaces but the hashed text keeps them; tidying the text would give
    // the hash of a different parameter.
    static constexpr int AlphaActionOffset = eng::AnimatorHash("Alpha Action Offset");
    static constexpr int AlphaIKHandLeft = eng::AnimatorHash("Alpha IK Hand Left");
    static constexpr int AlphaIKHandRight = eng::AnimatorHash("Alpha IK Hand Right");
    // Hashes "Aiming", a separate parameter from the "Aim" hashed above, so the two constants are
    // not interchangeable.
    static constexpr int AimingAlpha = eng::AnimatorHash("Aiming");
    static constexpr int Movement = eng::AnimatorHash("Movement");
    static constexpr int LeaningForward = eng::AnimatorHash("Leaning Forward");
    static constexpr int AimingSpeedMultiplier = eng::AnimatorHash("Aiming Speed Multiplier");
    static constexpr int Turning = eng::AnimatorHash("Turning");
    static constexpr int Horizontal = eng::AnimatorHash("Horizontal");
    static constexpr int Vertical = eng::AnimatorHash("Vertical");
    static constexpr int PlayRateLocomotion = eng::AnimatorHash("Play Rate Locomotion");
    static constexpr int PlayRateLocomotionForward = eng::AnimatorHash("Play Rate Locomotion Forward");
    static constexpr int PlayRateLocomotionSideways = eng::AnimatorHash("Play Rate Locomotion Sideways");
    static constexpr int PlayRateLocomotionBackwards = eng::AnimatorHash("Play Rate Locomotion Backwards");
    // Separate from Dead above: "IsDead" and "Dead" are two parameters, and writing one leaves the
    // other unchanged.
    static constexpr int IsDead = eng::AnimatorHash("IsDead");
    static constexpr int Special = eng::AnimatorHash("Special");
};

// Layer and state names the authored controllers carry.
struct AnimNames {
    // AnimControl falls back to layer 0 when a name is not found, so a misspelling here would
    // quietly direct its writes to the base layer.
    static constexpr const char* LAYER_HOLSTER = "Layer Holster";
    static constexpr const char* LAYER_ACTIONS = "Layer Actions";
    static constexpr const char* LAYER_OVERLAY = "Layer Overlay";
    static constexpr const char* LAYER_ARM_LEFT = "Layer Actions Arm Left";
    static constexpr const char* LAYER_ARM_RIGHT = "Layer Actions Arm Right";
};

}  // namespace Orvan::Kel::FPS
