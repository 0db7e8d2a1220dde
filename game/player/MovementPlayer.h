#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/CharacterController.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

class HumanController;

// The player's movement: drives the capsule character controller on its object, flies the
// owner's jet pack while jump is held in the air, times footsteps while sprinting and shoves
// the loose bodies it walks into.
class MovementPlayer : public MovementComponent, public eng::ControllerHitHandler {
public:
    eng::Vector2 rangeFootStep{0.3f, 0.4f};  // seconds between footsteps

    eng::Vector3 MoveVector() const { return moveVector_; }
    float OriginalHeight() const { return originalHeight_; }
    eng::CharacterController* characterController() const { return characterController_.get(); }

    void Start() override;

    bool IsGrounded() const override;
    bool CanUnCrouch() override;
    void UpdateGrounded() override;
    void UpdateInAir() override;
    void UpdateMovement() override;
    void UnCrouch() override;
    void Crouch() override;
    float GetSpeedRatio() const override;
    bool Sprint(bool isPress) override;
    void AddForce(eng::Vector3 dir, float force) override;

    void OnControllerColliderHit(const eng::ControllerColliderHit& hit) override;

private:
    // Move axis to horizontal velocity by the gait's smoothing; y is left to the caller.
    void SteerHorizontally();

    eng::Ref<eng::CharacterController> characterController_;
    eng::Ref<HumanController> controller_;
    eng::Vector3 moveVector_;
    float originalHeight_ = 2;
    eng::Vector3 originalCenter_;
    float timer_ = 0;
    std::vector<eng::Collider*> overlaps_;  // kept for the stand-up check, so it allocates once
};

}  // namespace Orvan::Kel::FPS
