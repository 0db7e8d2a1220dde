#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/Controller.h"
#include "game/core/FloatRange.h"
#include "game/vehicles/MotorBikeInput.h"
#include "game/vehicles/WheelFrictionEffect.h"

namespace eng {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

struct WheelieData {
    float wheelieAngle = 40;  // nose-up pitch in degrees at full blend
    float maxRollAngle = 10;
    eng::Ref<eng::Transform> centerOfMass;  // the centre of mass during a full wheelie
    float pitchBalanceMaxAngle = 10;
    float pitchAdjustMagnitude = 1.35f;
    float rollBalanceMaxAngle = 10;
    float rollAdjustMagnitude = 6.75f;
};

struct LeanBalance {
    float angleThreshold = 4;
    float maxAngle = 10;
    float magnitude = 2;
    float magnitudeBlending = 1;
    eng::AnimationCurve maxLeanAngleBySpeed;  // allowed lean in degrees by km/h
};

struct SteeringHelper {
    bool enabled = true;
    float speedThreshold = 3;  // km/h
    float angleThreshold = 15;
    float maxAngle = 30;
    float angularVelocityChangeScale = 1;
    float linearVelocityRotateScale = 0.03f;
    float angularVelocityChangeBlending = 1;
    float linearVelocityRotateBlending = 1;
};

// A single body on two wheel colliders: the rear drives, the front steers, brakes and reverses.
// Gears follow the rear wheel's spin; a set of assists keeps it upright and rideable: drag by
// speed, a lean balance, a steering helper, a rear-brake slide and a wheelie that moves the
// centre of mass back and holds the nose up. Parked it stands on locked roll and pitch; ridden
// it balances on the assists. It reads the rider only while ridden.
class MotorBikeController : public Controller {
public:
    MotorBikeInput input;
    eng::Ref<eng::WheelCollider> frontWheelCollider, rearWheelCollider;
    eng::Ref<eng::Transform> frontWheelVisualTransform, rearWheelVisualTransform;
    eng::Ref<eng::Transform> steerTransform;
    eng::Ref<eng::Transform> pendulumnUpTransform, pendulumnDownTransform;
    float steerAngleFollowSpeed = 0.15f;
    FloatRange steerAngleRange{25, 50};
    FloatRange steerAngleAtSpeed{0, 100};
    eng::AnimationCurve steerAngleCurve;  // authored 0 to 1 on both axes
    WheelieData wheelieData;
    WheelFrictionEffect rearWheelFrictionEffect;
    eng::Ref<eng::Transform> com;
    eng::Ref<eng::Transform> frontSliderTransform;
    float frontBrakePower = 0;
    float engineTorque = 0;
    float engineMaxRPM = 0, engineLimitRPM = 0, engineMinRPM = 0;
    std::vector<float> GearRatio;
    std::string engineStartAudioClip, engineIdleAudioClip, engineHigheAudioClip;  // clip names
    float engineIdleVolume = 1, engineHighVolume = 1;
    LeanBalance leanBalance;
    SteeringHelper steeringHelper;
    // Roll and pitch locked while parked, so a bike nobody rides stands.
    std::uint32_t parkedConstraints = 0;

    bool isFrontWheelGrounded = false, isRearWheelGrounded = false;
    float wheelieBlending = 0;
    bool forward = true;
    eng::Vector3 normalCOMLocation, wheelieCOMLocation, spinCOMLocation;
    float speed = 0;  // km/h
    int currentGear = 0;
    float engineRPM = 0;
    eng::Ref<eng::AudioSource> engineStartAS, engineIdleAS, engineHighAS;
    eng::Ref<eng::Rigidbody> targetRigidbody;
    float fixedDeltaTime = 0;
    float rollAngle = 0, pitchAngle = 0;  // degrees, wrapped to (-180, 180]
    float steerAngle = 0;
    bool isSpinning = false;
    bool pendulumnAvailable = false;
    eng::WheelHit frontWheelHit, rearWheelHit;
    eng::Vector3 velocity;
    bool isEngineOn = false;
    bool initialized = false;
    bool isControlled = false;
    float frontWheelforceAppPointDistance = 0, rearWheelforceAppPointDistance = 0;
    float stiffPowerGain = 0;

    void Awake() override;
    void Start() override;
    void BatchUpdate(float deltaTime) override;
    void BatchFixedUpdate(float fixedDeltaTime) override;

    void SetControlled(bool flag);
    void StartEngine();
    void StopEngine();
    // Starting: the start routine is under way and the engine will be on when it ends.
    bool isStarting() const { return static_cast<bool>(starting_); }

    void ClearVelocity();
    void ClearEngine();
    void SetSpinEnabled(bool flag) { isSpinning = flag; }
    void SetSpinCenterOfMassPosition(eng::Vector3 localPos) { spinCOMLocation = localPos; }
    static float GetRigidbodyDragBySpeed(float speed) { return speed / 756 + 0.08f; }
    static float GetRigidbodyAngularDragBySpeed(float speed) { return speed / 72 + 7; }

    // Pitches of the idle and high loops, and their volumes, for a ratio of rpm to maximum rpm.
    float EngineRatio() const;

private:
    void Initialize();
    eng::Routine StartEngineDelayed(float delayed, float soundDelayed);
    void ReadInput(float deltaTime);
    void UpdateEngineSound();
    void ReadGround();
    void MoveFrontVisuals(float dt);
    void MoveRearVisuals(float dt);
    void Steer();
    void Drive();
    void ShiftGears(float rearRpm);
    void RearStiffness();
    void HandleLeanBalance();
    void HandleSteeringHelper();
    void WheelieHandle();
    void SetCenterOfMass(eng::Vector3 local);
    void Park();
    void HoldParked(eng::Rigidbody& body);

    eng::RoutineHandle starting_;
    bool wheelieHeld_ = false, rearBrakeHeld_ = false;  // the rider's input as last read
};

}  // namespace Orvan::Kel::FPS
