/*
 * Registers each tuning value with the asset schema under a text name. The last argument of a
 * field call repeats the header's initialiser, so change the two together.
 */
#include "game/player/MovementSetting.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

void GaitSettings::Describe(eng::AssetSchema<GaitSettings>& s) {
    s.field("velocity", &GaitSettings::velocity, 0.0f);
    s.field("velocitySmoothing", &GaitSettings::velocitySmoothing, 0.0f);
}

void MovementSetting::Describe(eng::AssetSchema<MovementSetting>& s) {
    // The gaits carry no fallback value here; the names and fallbacks of their own two numbers are
    // in GaitSettings::Describe above.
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

}  // namespace Orvan::Kel::FPS
