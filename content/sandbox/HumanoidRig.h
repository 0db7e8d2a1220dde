#pragma once
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/services/EnumNames.h"
#include "game/characters/TeamName.h"

enum class HumanoidHead { Round, Boxy, Skull };
constexpr eng::EnumName<HumanoidHead> HUMANOID_HEAD_NAMES[] = {
    {HumanoidHead::Round, "Round"}, {HumanoidHead::Boxy, "Boxy"}, {HumanoidHead::Skull, "Skull"}};
constexpr std::span<const eng::EnumName<HumanoidHead>> EnumNames(HumanoidHead) { return HUMANOID_HEAD_NAMES; }

// How one character's body looks: colours and build.
struct HumanoidLook {
    Orvan::Kel::FPS::TeamName team = Orvan::Kel::FPS::TeamName::Enemy;
    eng::Color skin, shirt, pants, accent;
    float size = 1;        // overall height factor
    float bulk = 1;        // limb and torso thickness
    HumanoidHead head = HumanoidHead::Round;
    float armsForward = 0;  // shoulder pitch in degrees: zombies and mummies reach out
    bool blocky = false;    // square limbs
};

// The bones the rig's extras hang off, by their paths below the root.
inline constexpr const char* HUMANOID_BONES[] = {"Rig",
                                                 "Rig/Body",
                                                 "Rig/Body/Hips",
                                                 "Rig/Body/Hips/LeftHip",
                                                 "Rig/Body/Hips/RightHip",
                                                 "Rig/Body/Hips/Torso",
                                                 "Rig/Body/Hips/Torso/LeftShoulder",
                                                 "Rig/Body/Hips/Torso/RightShoulder",
                                                 "Rig/Body/Hips/Torso/Neck",
                                                 "Rig/Body/Hips/Torso/Neck/Head"};

// The standing body (rigid body, capsule, portal crossing, the entity of catalogue record
// `title`) and its jointed rig, on the character layer; no brain.
void BuildHumanoidBody(eng::GameObject& root, const HumanoidLook& look, const std::string& title);
