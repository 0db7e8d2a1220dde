/*
 * Moves the player's capsule, adding jet-pack flight, footsteps and pushing of rigid bodies to the
 * base state machine. Each frame the grounded or the airborne update writes `moveVector_` from
 * `velocity`, and UpdateMovement then applies it, so one of them must run first. The two differ on
 * the ground, where the downward push goes into `moveVector_` alone and never builds up in
 * `velocity`. Without a capsule the transform is moved directly.
 */
#include "game/player/MovementPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/HumanController.h"

namespace Orvan::Kel::FPS {

void MovementPlayer::Start() {
    characterController_ = GetComponent<eng::CharacterController>();
    if (eng::CharacterController* capsule = characterController_.get()) {
        // The standing size, read before any crouch. Crouch and UnCrouch both work from it, so
        // repeated crouching doesn't shrink the capsule further.
        originalHeight_ = capsule->height();
        originalCenter_ = capsule->center();
    }
    movementState_ = MovementState::Idle;
    poseState_ = PoseState::Standing;
    desiredGait = Setting().walking;
    controller_ = GetComponent<HumanController>();
}

bool MovementPlayer::IsGrounded() const {
    const eng::CharacterController* capsule = characterController_.get();
    return capsule && capsule->isGrounded();
}

// The probe sits where the standing head would be. It ignores triggers and the character's own
// capsule: the crouched capsule's top touches the probe, and a touch is an overlap.
bool MovementPlayer::CanUnCrouch() {
    eng::CharacterController* capsule = characterController_.get();
    if (!capsule) return true;
    const eng::Transform& body = root ? *root : transform();
    // With a standing centre at height 1 and a radius of 0.5, the sphere spans 1 to 2 above an
    // unscaled root, the top half of a capsule 2 high.
    const eng::Vector3 centre = body.TransformPoint(originalCenter_ + eng::Vector3{0, 0.5f, 0});
    eng::Physics::OverlapSphere(centre, capsule->radius(), overlaps_, eng::Physics::DEFAULT_RAYCAST_LAYERS,
                                eng::QueryTriggerInteraction::Ignore);
    for (const eng::Collider* hit : overlaps_)
        if (hit != capsule) return false;
    return true;
}

void MovementPlayer::Crouch() {
    if (eng::CharacterController* capsule = characterController_.get()) {
        const float height = originalHeight_ * Setting().crouchRatio;
        capsule->SetHeight(height);
        // Lowering the centre by half the lost height keeps the feet in place: height 2 at centre
        // 1 with ratio 0.5 becomes height 1 at centre 0.5, bottom still at 0.
        capsule->SetCenter({originalCenter_.x, originalCenter_.y - (originalHeight_ - height) / 2, originalCenter_.z});
    }
    poseState_ = PoseState::Crouching;
}

void MovementPlayer::UnCrouch() {
    // Tested before the capsule grows; when blocked, the pose stays crouching and the caller gets
    // no signal.
    if (!CanUnCrouch()) return;
    if (eng::CharacterController* capsule = characterController_.get()) {
        capsule->SetHeight(originalHeight_);
        capsule->SetCenter(originalCenter_);
    }
    poseState_ = PoseState::Standing;
}

// 1 means full gait speed. Vertical speed counts too, so a fall can exceed 1; the gait's speed
// must not be zero.
float MovementPlayer::GetSpeedRatio() const { return velocity.magnitude() / desiredGait.velocity; }

// Sideways input does not stop a sprint as long as some of it points forward; footsteps are
// heard only while sprinting.
bool MovementPlayer::Sprint(bool isPress) {
    if (!isPress) {
        timer_ = 0;
        return false;
    }
    if (IsCrouching() || inputDirection.y <= 0 || !CanSprint()) return false;
    movementState_ = MovementState::Sprinting;
    // A fresh sprint starts at 0, which isn't below zero, so its first step sounds on the next
    // sprinting frame; later ones follow at random intervals from `rangeFootStep`.
    if (timer_ < 0) {
        timer_ = eng::Random::Range(rangeFootStep.x, rangeFootStep.y);
        if (HumanController* owner = controller_.get()) owner->OnFootStep();
    }
    timer_ -= eng::Time::deltaTime();
    return true;
}

void MovementPlayer::UpdateGrounded() {
    MovementComponent::UpdateGrounded();
    // A constant push keeps the capsule pressed to the ground, down slopes too.
    moveVector_ = {velocity.x, velocity.y - Setting().gravity, velocity.z};
}

// Leaves `velocity.y` alone, since smoothing it toward the target as on the ground would work
// against gravity and the jump.
void MovementPlayer::SteerHorizontally() {
    const eng::Vector3 target = TargetVelocity();
    const float a = eng::Mathf::Clamp01(ExpDecayAlpha(desiredGait.velocitySmoothing, eng::Time::deltaTime()));
    velocity.x += (target.x - velocity.x) * a;
    velocity.z += (target.z - velocity.z) * a;
}

void MovementPlayer::UpdateInAir() {
    SteerHorizontally();
    HumanController* owner = controller_.get();
    const InputData* input = owner ? owner->GetInputData() : nullptr;
    // While jump is held and the jet pack allows it, the climb speed is reset each frame, giving a
    // steady rise instead of an arc; CanJetPack is asked only with the button down.
    if (input && input->jump && owner->CanJetPack()) {
        velocity.y = Setting().jumpHeight;
    } else {
        velocity.y -= Setting().gravity * eng::Time::deltaTime();
        velocity.y = std::max(velocity.y, -Setting().maxFallVelocity);
    }
    moveVector_ = velocity;
}

void MovementPlayer::UpdateMovement() {
    const eng::Vector3 motion = moveVector_ * eng::Time::deltaTime();
    if (eng::CharacterController* capsule = characterController_.get())
        capsule->Move(motion);
    else
        transform().SetPosition(transform().position() + motion);
}

// Scaled by frame time, so it suits a call on every frame: force 100 over a 0.02 s frame adds 2 to
// the speed along a unit `dir`.
void MovementPlayer::AddForce(eng::Vector3 dir, float force) { velocity += dir * force * eng::Time::deltaTime(); }

void MovementPlayer::OnControllerColliderHit(const eng::ControllerColliderHit& hit) {
    // Without this the character would hang under the ceiling until gravity used up the upward
    // speed. It runs before the push below, which therefore uses the reduced speed.
    if (hit.moveDirection.y > 0 && velocity.y > 0) velocity.y = 0;  // head bump
    if (eng::Rigidbody* body = hit.rigidbody)
        body->AddForceAtPosition((hit.moveDirection + eng::Vector3{0, 0.35f, 0}) * velocity.magnitude(), hit.point,
                                 eng::ForceMode::Force);
}

}  // namespace Orvan::Kel::FPS
