/*
 * Turns stick input into torque and brake drag for each track plus one shared speed rate, and
 * steadies the hull. Each frame BatchUpdate reads the driver, Set_Values picks stop, straight,
 * pivot or brake turn, and Set_Driving_Values moves the track rates towards that demand. Each
 * physics step BatchFixedUpdate measures the speed, then applies the parking brake and the
 * assists. The two halves meet in shared fields: speedRate and stopFlag feed the physics step,
 * while currentVelocity and torque come back from it. The left side's input rate and torque have
 * the opposite sign to the right's when driving straight.
 */
#include "game/vehicles/TankEngineController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/TankGun.h"
#include "game/vehicles/TankTurretController.h"

namespace Orvan::Kel::FPS {

namespace {

// Sliding and yaw are locked while height, pitch and roll stay free, so a parked hull can still
// settle on its wheels.
constexpr uint32_t PARKED = eng::FREEZE_POSITION_X | eng::FREEZE_POSITION_Z | eng::FREEZE_ROTATION_Y;

// The hull's pitch, nose down positive, in (-180, 180].
float Pitch(const eng::Transform& t) { return eng::Mathf::DeltaAngle(0, t.eulerAngles().x); }

}  // namespace

eng::AnimationCurve TankEngineController::Create_Curve() {
    eng::Log::Warning("TankEngineController: a curve is not set correctly; using a straight line.");
    return eng::AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
}

void TankEngineController::Start() {
    trans = &transform();
    body_ = GetComponent<eng::Rigidbody>();
    // Limit_Torque overwrites torque, so the configured value is kept here as the base it scales.
    defaultTorque = torque;
    if (accelerationFlag) {
        acceleRate = 1 / accelerationTime;
        deceleRate = 1 / decelerationTime;
    }
    if (useDownforce && downforceCurve.length() < 2) downforceCurve = Create_Curve();
    if (accelerationFlag && accelerationCurve.length() < 2) accelerationCurve = Create_Curve();
}

void TankEngineController::SetControlled(bool controlled) {
    isControlled = controlled;
    // Clearing the input sets stopFlag, and BatchUpdate goes on running, so a tank left by its
    // driver slows down instead of holding its last throttle.
    if (!controlled) ForgetInput();
}

void TankEngineController::ForgetInput() {
    vertical = horizontal = 0;
    applyBrake = false;
    Set_Values(0);
}

void TankEngineController::BatchUpdate(float dt) {
    if (isControlled) Drive_Input(dt);
    Set_Driving_Values(dt);
}

void TankEngineController::Drive_Input(float dt) {
    const PlayerInput* input = PlayerInput::instance.get();
    if (!input) return;
    const InputData& data = input->inputData;
    if (data.fire && turretController && turretController->cannonGun) turretController->cannonGun->Fire();
    vertical = StickAxis(data.axisMove.y);
    horizontal = StickAxis(data.axisMove.x);
    applyBrake = data.jump;
    Set_Values(dt);
}

// Both axes stop at -0.5 on the negative side: reverse and left turns are slower. Any steering at
// all brakes a track fully, and a thumb never holds a stick quite straight: a little either way
// counts as none.
float TankEngineController::StickAxis(float raw) {
    const float axis = std::clamp(raw, -0.5f, 1.0f);
    return std::fabs(axis) < STICK_DEAD_ZONE ? 0.0f : axis;
}

void TankEngineController::Set_Values(float dt) {
    if (vertical == 0 && horizontal == 0) {
        inputRateLeft = inputRateRight = 0;
        stopFlag = true;
        turnBrakeRate = 0;
        pivotTurnFlag = false;
        return;
    }
    stopFlag = false;
    if (horizontal == 0) {
        turnBrakeRate = 0;
        inputRateLeft = -vertical;
        inputRateRight = vertical;
        pivotTurnFlag = false;
    } else if (allowPivotTurn && vertical == 0 && speedRate <= pivotTurnRate) {
        turnBrakeRate = 0;
        // Both tracks get the same input rate, which the left side's mirroring turns into opposite
        // motion: horizontal 1 with a pivotTurnRate of 0.25 gives targets of 0.25 left and -0.25
        // right.
        horizontal *= pivotTurnRate;
        inputRateLeft = inputRateRight = -horizontal;
        pivotTurnFlag = true;
    } else {
        if (!allowPivotTurn && vertical == 0) vertical = 1;  // steering alone drives forward
        pivotTurnFlag = false;
        Brake_Turn(dt);
    }
}

void TankEngineController::Brake_Turn(float dt) {
    // The inner track loses its drive and the outer one takes the throttle: a right turn at
    // vertical 1 gives -1 left and 0 right.
    inputRateLeft = horizontal < 0 ? 0 : -vertical;
    inputRateRight = horizontal < 0 ? vertical : 0;
    // From rest the brake goes straight to full; a paused game (no time) moves nothing rather
    // than dividing nothing by nothing.
    const float rate = std::fabs(speedRate);
    const float step = rate > 0 ? dt / brakingTime / rate : (dt > 0 ? INFINITY : 0.0f);
    turnBrakeRate = std::clamp(turnBrakeRate + (horizontal >= 0 ? step : -step), -1.0f, 1.0f);
}

float TankEngineController::Calculate_Speed_Rate(float currentRate, float targetRate, float dt) const {
    if (currentRate == targetRate) return currentRate;
    // Easing off uses deceleRate, while a reversal is ten times quicker: at a deceleRate of 0.5 it
    // runs from 1 to 0 in 0.2 seconds. Once the signs agree, the ordinary rates take over.
    float perSecond;
    if (applyBrake) perSecond = deceleRate * 10;
    else if (targetRate == 0) perSecond = deceleRate;
    else if (eng::Mathf::Sign(targetRate) != eng::Mathf::Sign(currentRate)) perSecond = deceleRate * 10;
    else if (std::fabs(targetRate) > std::fabs(currentRate)) perSecond = acceleRate;
    else perSecond = deceleRate;
    return eng::Mathf::MoveTowards(currentRate, targetRate, perSecond * dt);
}

void TankEngineController::Synchronize_Speed_Rate(float dt) {
    if (stopFlag || pivotTurnFlag || turnBrakeRate != 0 || maxSpeed <= 0) return;
    const float actual = currentVelocity / maxSpeed;
    // With an offset rate of 1, a speedRate of 0.8 against an actual 0.3 is a gap of 0.5. Past the
    // tolerance the track rates are pulled towards 0.3, so the demand does not run far ahead of a
    // hull that is held back.
    if (speedRate * actualSpeedOffsetRate - actual <= actualSpeedToleranceRate) return;
    if (std::fabs(Pitch(transform())) > 5) return;
    for (float* rate : {&leftSpeedRate, &rightSpeedRate})
        if (*rate != 0) *rate = eng::Mathf::MoveTowards(*rate, eng::Mathf::Sign(*rate) * actual, 40 * dt);
}

void TankEngineController::Set_Driving_Values(float dt) {
    if (accelerationFlag) {
        if (syncSpeedRate) Synchronize_Speed_Rate(dt);
        leftSpeedRate = Calculate_Speed_Rate(leftSpeedRate, -inputRateLeft, dt);
        rightSpeedRate = Calculate_Speed_Rate(rightSpeedRate, inputRateRight, dt);
    } else {
        leftSpeedRate = -inputRateLeft;
        rightSpeedRate = inputRateRight;
    }
    // One limit serves both sides, so it follows the faster track; in a brake turn the undriven
    // track's 0 must not stop the driven one.
    speedRate = accelerationCurve.Evaluate(std::max(std::fabs(leftSpeedRate), std::fabs(rightSpeedRate)));
    if (pivotTurnFlag) speedRate = std::clamp(speedRate, 0.0f, pivotTurnRate);
    brakeDragLeft = std::clamp(turnBrakeDrag * -turnBrakeRate, 0.0f, turnBrakeDrag);
    brakeDragRight = std::clamp(turnBrakeDrag * turnBrakeRate, 0.0f, turnBrakeDrag);
    // Full or nothing, mirrored on the left.
    leftTorque = torque * (leftSpeedRate >= 0 ? -1.0f : 1.0f) * std::ceil(std::fabs(leftSpeedRate));
    // A rate of 0.05 rounds up to 1 just as 0.9 does, so the speed is set by speedRate through the
    // wheels' spin limit, not by the torque.
    rightTorque = torque * (rightSpeedRate >= 0 ? 1.0f : -1.0f) * std::ceil(std::fabs(rightSpeedRate));
}

void TankEngineController::BatchFixedUpdate(float dt) {
    eng::Rigidbody* body = body_.get();
    if (!body) return;
    // Measured first because later steps read it. The helpers use body_ unchecked and rely on the
    // return above.
    currentVelocity = body->velocity().magnitude();
    Control_Parking_Brake();
    Anti_Spin();
    if (useAntiSlip) Anti_Slip(dt);
    if (torqueLimitter) Limit_Torque();
    if (useDownforce) Add_Downforce();
    if (supportTurning) Support_Brake_Turn();
}

void TankEngineController::Control_Parking_Brake() {
    eng::Rigidbody& body = *body_;
    const float angularSpeed = body.angularVelocity().magnitude();
    bool release = false;
    if (stopFlag && !parkingBrake) {
        // Setting the brake needs both speeds under their limits, but once it is set either one
        // going over releases it, as does any drive input.
        if (currentVelocity < parkingBrakeVelocity && angularSpeed < parkingBrakeAngularVelocity) {
            parkingBrake = true;
            body.SetConstraints(PARKED);
            leftSpeedRate = rightSpeedRate = 0;
        }
    } else if (stopFlag) {
        release = currentVelocity > parkingBrakeVelocity || angularSpeed > parkingBrakeAngularVelocity;
    } else {
        release = parkingBrake;
    }
    if (release) {
        parkingBrake = false;
        body.SetConstraints(eng::RIGIDBODY_CONSTRAINTS_NONE);
    }
}

void TankEngineController::Anti_Spin() {
    if (pivotTurnFlag || turnBrakeRate != 0) return;
    eng::Vector3 spin = body_->angularVelocity();
    // A tenth of the yaw goes each physics step, leaving about 35 percent after ten; turning modes
    // return above so they can yaw.
    spin.y *= 0.9f;
    body_->SetAngularVelocity(spin);
}

void TankEngineController::Anti_Slip(float dt) {
    const eng::Transform& t = transform();
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(t.position(), -t.up(), hit, rayDistance, antiSlipLayers)) return;
    eng::Rigidbody& body = *body_;
    eng::Vector3 velocity = body.velocity();
    if (speedRate == 0) {
        body.SetVelocity({velocity.x * 0.9f, velocity.y, velocity.z * 0.9f});
        return;
    }
    // The sign keeps a reversing hull moving backwards; without it the velocity would be pulled
    // round to face forward.
    const float heading = eng::Vector3::Dot(velocity, t.forward()) >= 0 ? 1.0f : -1.0f;
    const eng::Vector3 target = t.forward() * (currentVelocity * heading);
    const float r = maxSpeed > 0 ? std::clamp(currentVelocity / maxSpeed, 0.0f, 1.0f) : 1.0f;
    // The correction changes with speed: with antiSlipMaxSpeed 10 and antiSlipMinSpeed 2, half of
    // top speed allows a change of 6 per second.
    body.SetVelocity(eng::Vector3::MoveTowards(velocity, target, (antiSlipMaxSpeed + (antiSlipMinSpeed - antiSlipMaxSpeed) * r) * dt));
}

void TankEngineController::Limit_Torque() {
    // Torque is cut for nose up when both tracks run forward, and for nose down otherwise. With a
    // maxSlopeAngle of 30, a 15 degree climb halves it and 30 or more leaves none. Scaling
    // defaultTorque rather than torque keeps the cut from compounding.
    float a = -Pitch(transform()) / maxSlopeAngle;  // nose up > 0
    bool applies;
    if (leftSpeedRate > 0 && rightSpeedRate > 0) applies = a >= 0;
    else {
        applies = a <= 0;
        a = -a;
    }
    torque = applies ? defaultTorque * (1 - std::min(a, 1.0f)) : defaultTorque;
}

void TankEngineController::Add_Downforce() {
    const float fraction = maxSpeed > 0 ? currentVelocity / maxSpeed : 0;
    // The force is relative to the hull, so on a slope it presses into the slope rather than
    // straight down.
    body_->AddRelativeForce({0, -downforce * downforceCurve.Evaluate(fraction), 0});
}

void TankEngineController::Support_Brake_Turn() {
    if (turnBrakeRate == 0 || (inputRateLeft == 0 && inputRateRight == 0)) return;
    const eng::Transform& t = transform();
    // In a forward right turn the left rate is -1 and the right 0, so side is 1: the push is
    // forward, 8 units to the left, and yaws the hull right. It fades to nothing as speedRate
    // reaches 1.
    const float side = inputRateLeft - inputRateRight >= 0 ? -1.0f : 1.0f;
    const eng::Vector3 force = t.forward() * (supportTurningForce * (1 - speedRate) * side);
    body_->AddForceAtPosition(force, t.position() - t.right() * (turnBrakeRate >= 0 ? 8.0f : -8.0f));
}

}  // namespace Orvan::Kel::FPS
