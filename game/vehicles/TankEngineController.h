#pragma once
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Physics.h"
#include "game/characters/Controller.h"

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

class TankTurretController;

// The tank's drive: the stick becomes a speed rate, a torque and a brake drag per track, read by
// the wheel group; stabilisers on the hull (parking brake, anti-spin, anti-slip, slope torque
// limit, downforce, brake-turn support) keep a heavy body on many wheels well-behaved. Input is
// read only while someone drives; leaving forgets it, so a held stick does not drive on.
class TankEngineController : public Controller {
public:
    static constexpr float STICK_DEAD_ZONE = 0.2f;

    eng::Ref<eng::Transform> cameraPoint;
    eng::Ref<TankTurretController> turretController;
    float torque = 2000;  // per side; the slope limiter rewrites it
    float maxSpeed = 8;   // m/s at rate 1
    float turnBrakeDrag = 150;
    bool allowPivotTurn = false;
    float pivotTurnRate = 0.3f;
    bool accelerationFlag = false;
    float accelerationTime = 4;
    float decelerationTime = 0.1f;
    eng::AnimationCurve accelerationCurve;
    bool torqueLimitter = false;
    float maxSlopeAngle = 45;
    float parkingBrakeVelocity = 0.5f;
    float parkingBrakeAngularVelocity = 0.1f;
    bool useAntiSlip = false;
    float rayDistance = 1;
    float antiSlipMinSpeed = 2;
    float antiSlipMaxSpeed = 32;
    eng::LayerMask antiSlipLayers = eng::Physics::DEFAULT_RAYCAST_LAYERS;
    bool useDownforce = false;
    float downforce = 25000;
    eng::AnimationCurve downforceCurve;
    bool syncSpeedRate = false;
    float actualSpeedOffsetRate = 1;
    float actualSpeedToleranceRate = 0.2f;
    bool supportTurning = true;
    float supportTurningForce = 10000;
    float brakingTime = 0.25f;

    // Run-time state, read by the wheels, the tracks, the sound and the queries.
    bool stopFlag = true;
    float inputRateLeft = 0, inputRateRight = 0;  // the left one negated
    float turnBrakeRate = 0;                      // < 0 brakes the left track, > 0 the right
    bool pivotTurnFlag = false;
    bool applyBrake = false;
    float speedRate = 0;
    float brakeDragLeft = 0, brakeDragRight = 0;
    float leftTorque = 0, rightTorque = 0;
    bool parkingBrake = false;
    float currentVelocity = 0;
    float leftSpeedRate = 0, rightSpeedRate = 0;
    float defaultTorque = 0;
    float acceleRate = 0, deceleRate = 0;
    float vertical = 0, horizontal = 0;
    bool isControlled = false;

    // Leaving also forgets the last input: an empty tank stops and parks.
    void SetControlled(bool controlled);
    eng::Rigidbody* rigidbody() const { return body_.get(); }

    void Start() override;
    void BatchUpdate(float deltaTime) override;
    void BatchFixedUpdate(float fixedDeltaTime) override;

    virtual void Brake_Turn(float deltaTime);

    // Pure steps of the per-frame drive, public so they can be checked alone.
    static float StickAxis(float raw);
    void Set_Values(float deltaTime);
    void Set_Driving_Values(float deltaTime);
    float Calculate_Speed_Rate(float currentRate, float targetRate, float deltaTime) const;

    static eng::AnimationCurve Create_Curve();

private:
    void Drive_Input(float deltaTime);
    void Synchronize_Speed_Rate(float deltaTime);
    void Control_Parking_Brake();
    void Anti_Spin();
    void Anti_Slip(float fixedDeltaTime);
    void Limit_Torque();
    void Add_Downforce();
    void Support_Brake_Turn();
    void ForgetInput();

    eng::Ref<eng::Rigidbody> body_;
};

}  // namespace Orvan::Kel::FPS
