#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/InputData.h"
#include "game/player/MovementSetting.h"

namespace Orvan::Kel::FPS {

// Movement base of every walking character: a small state machine (idle, walking, sprinting,
// in the air; standing or crouching) that turns a move axis into a smoothed velocity. Concrete
// classes say how the body is moved and how the ground and the headroom are found.
class MovementComponent : public eng::Component {
public:
    const MovementSetting* movementSetting = nullptr;
    eng::Ref<eng::Transform> root;  // its right and forward axes are the movement directions
    eng::Vector3 velocity;
    eng::Vector2 inputDirection;
    GaitSettings desiredGait;
    eng::Event<> onJump;
    eng::Event<> onLanding;

    MovementState movementState() const { return movementState_; }
    PoseState poseState() const { return poseState_; }
    eng::Vector3 Velocity() const { return velocity; }
    void SetVelocity(eng::Vector3 value) { velocity = value; }

    virtual bool IsMoving() const;
    virtual void UpdateGrounded();
    virtual void UpdateInAir();
    virtual bool IsGrounded() const = 0;
    virtual bool CanUnCrouch() = 0;
    virtual void UpdateMovement() = 0;
    virtual void UnCrouch() = 0;
    virtual float GetSpeedRatio() const = 0;
    virtual bool CanSprint() const { return true; }
    virtual bool IsSprinting() const { return movementState_ == MovementState::Sprinting; }
    virtual bool Sprint(bool isPress);
    virtual bool Jump(bool isPress);
    virtual void UpdateControl(const InputData& inputData);
    virtual void Crouch() = 0;
    virtual void MoveTarget(eng::Vector3 target) { (void)target; }
    virtual void StopImmediately();
    virtual void Freeze() { velocity = eng::Vector3::zero; }
    virtual void UnFreeze() {}
    virtual void AddForce(eng::Vector3 dir, float force) { (void)dir, (void)force; }
    virtual void ContinueMoving() {}
    // Carried through a portal, the body turned by `turn`: the way it moves turns with it.
    virtual void Teleported(eng::Quaternion turn) { velocity = turn * velocity; }

    bool IsCrouching() const { return poseState_ == PoseState::Crouching; }
    void UpdatePoseState();
    void OnMoveStateChanged(MovementState prevState);
    void UpdateMovementState(eng::Vector2 input, bool isJump, bool isSprint);
    static float ExpDecayAlpha(float speed, float deltaTime);

protected:
    // Where the move axis points the body at the current gait's speed.
    eng::Vector3 TargetVelocity() const;
    // The settings to read; a character wired without any moves with the defaults of a new asset.
    const MovementSetting& Setting() const;

    MovementState movementState_ = MovementState::Idle;
    PoseState poseState_ = PoseState::Standing;
};

}  // namespace Orvan::Kel::FPS
