#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/Controller.h"
#include "game/vehicles/CarInput.h"
#include "game/vehicles/Drivetrain.h"

namespace eng {
class Rigidbody;
class WheelCollider;
}  // namespace eng

namespace Orvan::Kel::FPS {

// Drives a car body on its wheel colliders from `input`: throttle through the drivetrain, the
// brake pedal that reverses once the car stands, a handbrake on the rear, steering that narrows
// with speed, anti-roll bars per axle, downforce and air drag. A car that refuses control
// ignores its input and holds its handbrake, so an empty car never drives off.
class CarDrive : public Controller {
public:
    struct Wheel {
        eng::Ref<eng::WheelCollider> collider;
        bool steers = false;
        bool drives = false;
        bool handbrake = false;
    };

    CarInput input;
    std::vector<Wheel> wheels;  // axle by axle, left before right
    Drivetrain drivetrain;
    float maxSpeed = 110;           // km/h, where the governor takes the throttle away
    float maxReverseSpeed = 30;     // km/h
    float brakeTorque = 900;        // N m per wheel at full pedal
    float handbrakeTorque = 4000;   // N m per handbrake wheel
    float maxSteerAngle = 35;       // degrees at a standstill
    float highSpeedSteerAngle = 9;  // degrees at maxSpeed
    float steerRate = 120;          // degrees per second the wheels turn
    float antiRoll = 9000;          // N for a full difference in suspension travel across an axle
    float downforce = 3;            // N per (m/s)^2
    float airDrag = 0.4f;           // N per (m/s)^2

    // Read by the camera, the sounds, the queries.
    float speed = 0;  // km/h, unsigned
    float DriveDirection() const { return reversing_ ? -1.0f : 1.0f; }
    float ForwardSpeed() const { return forwardSpeed_; }  // m/s along the car, negative backwards
    eng::Rigidbody* rigidbody() const { return body_.get(); }
    bool IsControlled() const { return controlled_; }
    bool engineRunning() const { return controlled_ && !dead_; }
    float appliedThrottle() const { return gas_; }

    // Refusing control also clears the input, so nothing held on the way out drives on.
    void SetControlled(bool controlled);

    void Awake() override;
    void Dead() override;
    void BatchUpdate(float) override {}
    void BatchFixedUpdate(float fixedDeltaTime) override;
    void BatchLateUpdate(float) override {}

private:
    CarInput Effective() const;
    void Steer(float steer, float dt);
    void ApplyAntiRoll();
    void Settle(eng::Vector3 velocity, float deceleration, float dt);
    float SpinAboveRoad(const eng::WheelCollider& wheel, float dt) const;

    eng::Ref<eng::Rigidbody> body_;
    bool controlled_ = false;
    bool dead_ = false;
    bool reversing_ = false;
    float forwardSpeed_ = 0;
    float steerAngle_ = 0;
    float gas_ = 0;
};

}  // namespace Orvan::Kel::FPS
