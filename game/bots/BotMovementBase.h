#pragma once
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

// What every bot body shares: always on the ground, never crouching.
class BotMovementBase : public MovementComponent {
public:
    bool IsGrounded() const override { return true; }
    bool CanUnCrouch() override { return true; }
    void Crouch() override {}
    void UnCrouch() override { poseState_ = PoseState::Standing; }
    float GetSpeedRatio() const override {
        return desiredGait.velocity > 0 ? velocity.magnitude() / desiredGait.velocity : 0;
    }
};

}  // namespace Orvan::Kel::FPS
