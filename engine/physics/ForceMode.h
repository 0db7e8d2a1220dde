#pragma once
#include <cstdint>

namespace eng {

// Force: mass-scaled, spread over the step (N). Acceleration: as Force but ignoring mass (m/s^2).
// Impulse: mass-scaled, at once (N s). VelocityChange: at once, ignoring mass (m/s).
// Torques use the same four modes with the inertia tensor in place of the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Freezes motion along world axes; the numeric values are part of the game's data.
enum RigidbodyConstraints : uint32_t {
    RIGIDBODY_CONSTRAINTS_NONE = 0,
    FREEZE_POSITION_X = 2,
    FREEZE_POSITION_Y = 4,
    FREEZE_POSITION_Z = 8,
    FREEZE_ROTATION_X = 16,
    FREEZE_ROTATION_Y = 32,
    FREEZE_ROTATION_Z = 64,
    FREEZE_POSITION = 14,
    FREEZE_ROTATION = 112,
    FREEZE_ALL = 126,
};

}  // namespace eng
