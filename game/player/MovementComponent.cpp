/*
 * Turns one frame of input into a movement state, a gait and a velocity, then lets the concrete
 * class move the body. UpdateControl drives it: the state is chosen first, the crouch toggle is
 * judged against that new state, and the transition then sets gait and jump speed before the
 * velocity is integrated. `desiredGait` carries the result of the first steps into the velocity
 * update.
 */
#include "game/player/MovementComponent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr float MOVING_EPSILON = 0.00001f;
}

const MovementSetting& MovementComponent::Setting() const {
    static const MovementSetting defaults;
    return movementSetting ? *movementSetting : defaults;
}

bool MovementComponent::IsMoving() const { return inputDirection.magnitude() > MOVING_EPSILON; }

// Share of the remaining gap to close this frame, independent of frame rate: at speed 10 one 0.1 s
// frame closes 63%, and two 0.05 s frames close 39% each, leaving the same 37%.
float MovementComponent::ExpDecayAlpha(float speed, float deltaTime) { return 1 - std::exp(-speed * deltaTime); }

eng::Vector3 MovementComponent::TargetVelocity() const {
    // Normalising drops the stick's magnitude and keeps diagonals from being faster: (0.3, 0.4)
    // becomes (0.6, 0.8), full gait speed.
    const eng::Vector2 d = inputDirection.magnitude() > MOVING_EPSILON ? inputDirection.normalized() : eng::Vector2::zero;
    const eng::Transform& body = root ? *root : transform();
    return (body.right() * d.x + body.forward() * d.y) * desiredGait.velocity;
}

void MovementComponent::UpdateGrounded() {
    const eng::Vector3 target = TargetVelocity();
    const float a = eng::Mathf::Clamp01(ExpDecayAlpha(desiredGait.velocitySmoothing, eng::Time::deltaTime()));
    velocity += (target - velocity) * a;
}

void MovementComponent::UpdateInAir() {
    velocity.y -= Setting().gravity * eng::Time::deltaTime();
    velocity.y = std::max(velocity.y, -Setting().maxFallVelocity);
}

bool MovementComponent::Sprint(bool isPress) {
    if (!isPress || IsCrouching() || inputDirection.y <= 0 || inputDirection.x != 0 || !CanSprint()) return false;
    movementState_ = MovementState::Sprinting;
    return true;
}

bool MovementComponent::Jump(bool isPress) {
    if (!isPress) return false;
    if (IsCrouching()) {
        UnCrouch();  // the jump button stands a crouched character up instead
        return false;
    }
    movementState_ = MovementState::InAir;
    return true;
}

void MovementComponent::UpdateControl(const InputData& inputData) {
    const MovementState prevState = movementState_;
    UpdateMovementState(inputData.axisMove, inputData.jump, inputData.sprint);
    if (inputData.crouch) UpdatePoseState();
    OnMoveStateChanged(prevState);
    if (movementState_ == MovementState::InAir)
        UpdateInAir();
    else
        UpdateGrounded();
    UpdateMovement();
}

// Only a jump leaves the ground: walking off a ledge keeps the grounded update until landing.
void MovementComponent::UpdateMovementState(eng::Vector2 input, bool isJump, bool isSprint) {
    inputDirection = input;
    if (movementState_ == MovementState::InAir) {
        // Airborne input still updates `inputDirection` for steering. On touching down the jump
        // branch is skipped, so a held jump takes off again a frame later at the earliest.
        if (!IsGrounded()) return;
    } else if (Jump(isJump)) {
        return;
    }
    if (Sprint(isSprint)) return;
    movementState_ = IsMoving() ? MovementState::Walking : MovementState::Idle;
}

void MovementComponent::UpdatePoseState() {
    // The gait is set here because toggling the pose while walking or idle changes no movement
    // state, so OnMoveStateChanged would return early.
    if (movementState_ == MovementState::Sprinting || movementState_ == MovementState::InAir) return;
    if (IsCrouching()) {
        UnCrouch();
        desiredGait = Setting().walking;  // also when the ceiling kept it crouched
    } else {
        Crouch();
        desiredGait = Setting().crouching;
    }
}

void MovementComponent::OnMoveStateChanged(MovementState prevState) {
    if (prevState == movementState_) return;
    if (prevState == MovementState::InAir && IsGrounded()) onLanding.Invoke();
    switch (movementState_) {
    case MovementState::InAir:
        onJump.Invoke();
        desiredGait = Setting().sprinting;
        // Used as the upward launch speed, not as a height to reach.
        velocity.y = Setting().jumpHeight;
        break;
    case MovementState::Sprinting:
        desiredGait = Setting().sprinting;
        break;
    case MovementState::Walking:
        desiredGait = IsCrouching() ? Setting().crouching : Setting().walking;
        break;
    case MovementState::Idle:
        // Only the smoothing changes: without input the target velocity is zero anyway, and the
        // speed kept from the last gait still serves as a divisor for speed ratios.
        desiredGait.velocitySmoothing = Setting().idle.velocitySmoothing;
        break;
    }
}

void MovementComponent::StopImmediately() {
    if (IsGrounded()) velocity = eng::Vector3::zero;
}

}  // namespace Orvan::Kel::FPS
