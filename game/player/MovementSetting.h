#pragma once
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

namespace Orvan::Kel::FPS {

// A target speed (m/s) and how fast velocity approaches it (1/s, exponential).
struct GaitSettings {
    float velocity = 0;
    float velocitySmoothing = 0;

    static void Describe(eng::AssetSchema<GaitSettings>& s);
};

// Tuning of a walking character: gaits, crouch, jump, gravity and the rigid-body variant's air
// steering.
class MovementSetting : public eng::Asset {
public:
    GaitSettings idle;
    GaitSettings crouching;
    GaitSettings walking;
    GaitSettings sprinting;  // also the gait in the air
    float crouchRatio = 0.5f;
    float airFriction = 0;
    float jumpHeight = 9;  // an upward speed in m/s, not a height
    float airVelocity = 0;
    float maxFallVelocity = 0;
    float gravity = 10;  // m/s² in the air; m/s of constant push on the ground

    static void Describe(eng::AssetSchema<MovementSetting>& s);
};

enum class MovementState { Idle = 0, Walking = 1, Sprinting = 2, InAir = 3 };
enum class PoseState { Standing = 0, Crouching = 1 };

}  // namespace Orvan::Kel::FPS
