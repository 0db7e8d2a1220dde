/*
 * Turns the move axis into a velocity on the ground plane and drives the rigid body with it.
 * UpdateGrounded eases the shared `velocity` towards the wanted one, and UpdateMovement writes the
 * result to the body.
 */
#include "game/bots/MovementBot.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Orvan::Kel::FPS {

void MovementBot::Start() {
    rb = GetComponent<eng::Rigidbody>();
    movementState_ = MovementState::Idle;
    poseState_ = PoseState::Standing;
    desiredGait = Setting().walking;
}

// World axes: the move axis is not turned by the body.
void MovementBot::UpdateGrounded() {
    const eng::Vector2 d = inputDirection.magnitude() > 0 ? inputDirection.normalized() : eng::Vector2::zero;
    const float a = eng::Mathf::Clamp01(ExpDecayAlpha(desiredGait.velocitySmoothing, eng::Time::deltaTime()));
    const eng::Vector3 target{d.x * desiredGait.velocity, 0, d.y * desiredGait.velocity};
    // Closes the share `a` of the gap, which Clamp01 keeps from overshooting: with a = 0.25 and a
    // target of 4, a standing bot goes to 1, then 1.75.
    velocity += (target - velocity) * a;
}

void MovementBot::UpdateMovement() {
    if (eng::Rigidbody* body = rb.get()) body->SetVelocity(velocity);
}

bool MovementBot::Sprint(bool isPress) {
    if (isPress) movementState_ = MovementState::Sprinting;
    return isPress;
}

}  // namespace Orvan::Kel::FPS
