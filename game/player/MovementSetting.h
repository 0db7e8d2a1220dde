#pragma once
#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

// A target speed (m/s) and how fast velocity approaches it (1/s, exponential).
struct GaitSettings {
    float velocity = 0;
    float velocitySmoothing = 0;

    static void Describe(eng::AssetSchema<GaitSettings>& s) {
        s.field("velocity", &GaitSettings::velocity, 0.0f);
        s.field("velocitySmoothing", &GaitSettings::velocitySmoothing, 0.0f);
    }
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

    static void Describe(eng::AssetSchema<MovementSetting>& s) {
        s.optional("idle", &MovementSetting::idle);
        s.optional("crouching", &MovementSetting::crouching);
        s.optional("walking", &MovementSetting::walking);
        s.optional("sprinting", &MovementSetting::sprinting);
        s.field("crouchRatio", &MovementSetting::crouchRatio, 0.5f);
        s.field("airFriction", &MovementSetting::airFriction, 0.0f);
        s.field("jumpHeight", &MovementSetting::jumpHeight, 9.0f);
        s.field("airVelocity", &MovementSetting::airVelocity, 0.0f);
        s.field("maxFallVelocity", &MovementSetting::maxFallVelocity, 0.0f);
        s.field("gravity", &MovementSetting::gravity, 10.0f);
    }
};

enum class MovementState { Idle = 0, Walking = 1, Sprinting = 2, InAir = 3 };
enum class PoseState { Standing = 0, Crouching = 1 };

}  // namespace Orvan::Kel::FPS
