#include "game/vehicles/CarDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/VehicleWreck.h"

namespace Orvan::Kel::FPS {

namespace {

constexpr float STANDING = 0.5f;  // m/s below which the brake pedal turns into reverse
constexpr float PARKED = 0.3f;    // m/s below which a car without gas stands still
constexpr float LOW_SPEED = 4;    // m/s below which the brakes act on the body
constexpr float BRAKING = 7;      // m/s^2 at full pedal
constexpr float HANDBRAKE = 0.6f; // of full braking, on the rear wheels alone

float Pedal(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// 1 with the suspension fully out, 0 fully in.
float Travel(const eng::WheelCollider& wheel) {
    if (!wheel.isGrounded() || wheel.suspensionDistance() <= 0) return 1;
    eng::Vector3 centre;
    eng::Quaternion spin;
    wheel.GetWorldPose(centre, spin);
    const eng::Transform& t = wheel.transform();
    const float extension = eng::Vector3::Dot(t.TransformPoint(wheel.center()) - centre, t.up());
    return std::clamp(extension / wheel.suspensionDistance(), 0.0f, 1.0f);
}

}  // namespace

void CarDrive::Awake() {
    trans = &transform();
    body_ = GetComponent<eng::Rigidbody>();
}

void CarDrive::SetControlled(bool controlled) {
    if (controlled == controlled_) return;
    controlled_ = controlled && !dead_;
    if (!controlled_) input = {};
    if (controlled_) drivetrain.Reset();
}

void CarDrive::Dead() {
    VehicleWreck::WreckOf(*this);
    SetControlled(false);
    dead_ = true;
}

CarInput CarDrive::Effective() const {
    if (!controlled_) return {0, 0, 0, true};
    const float steer = std::isfinite(input.steer) ? std::clamp(input.steer, -1.0f, 1.0f) : 0.0f;
    return {Pedal(input.throttle), Pedal(input.brake), steer, input.handbrake};
}

void CarDrive::BatchFixedUpdate(float dt) {
    eng::Rigidbody* body = body_.get();
    if (!body || dt <= 0) return;
    const CarInput pedals = Effective();
    const eng::Vector3 velocity = body->velocity();
    forwardSpeed_ = eng::Vector3::Dot(velocity, transform().forward());
    speed = std::fabs(forwardSpeed_) * 3.6f;

    // One pedal drives, the other stops; which is which flips once the car stands still.
    if (!reversing_ && pedals.brake > 0 && pedals.throttle <= 0 && forwardSpeed_ < STANDING) reversing_ = true;
    else if (reversing_ && pedals.throttle > 0 && forwardSpeed_ > -STANDING) reversing_ = false;
    gas_ = reversing_ ? pedals.brake : pedals.throttle;
    const float stopping = reversing_ ? pedals.throttle : pedals.brake;
    // The governor fades the throttle out over the last 5 km/h.
    gas_ *= eng::Mathf::Clamp01(((reversing_ ? maxReverseSpeed : maxSpeed) - speed) / 5);

    float radius = 0;
    int driven = 0;
    for (const Wheel& wheel : wheels)
        if (wheel.drives && wheel.collider) {
            radius += wheel.collider->radius();
            ++driven;
        }
    const float rollingRpm = driven ? forwardSpeed_ / (2 * eng::Mathf::PI * radius / driven) * 60 : 0;
    const float torque = drivetrain.Update(rollingRpm, gas_, reversing_, dt);
    for (const Wheel& wheel : wheels) {
        eng::WheelCollider* collider = wheel.collider.get();
        if (!collider) continue;
        collider->motorTorque = wheel.drives && driven ? torque / driven : 0;
        collider->brakeTorque = stopping * brakeTorque + (pedals.handbrake && wheel.handbrake ? handbrakeTorque : 0);
        if (wheel.drives && gas_ <= 0) collider->brakeTorque += SpinAboveRoad(*collider, dt);
    }
    Steer(pedals.steer, dt);
    ApplyAntiRoll();
    if (gas_ <= 0 && speed < PARKED * 3.6f) Settle(velocity, INFINITY, dt);
    else if (speed < LOW_SPEED * 3.6f && (stopping > 0 || pedals.handbrake))
        Settle(velocity, std::max(stopping, pedals.handbrake ? HANDBRAKE : 0.0f) * BRAKING, dt);

    const float squared = velocity.sqrMagnitude();
    body->AddForce(-transform().up() * (downforce * squared));
    body->AddForce(-velocity * (airDrag * std::sqrt(squared)));
}

void CarDrive::Steer(float steer, float dt) {
    const float lock = eng::Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle, speed / std::max(maxSpeed, 1.0f));
    steerAngle_ = eng::Mathf::MoveTowards(steerAngle_, steer * lock, steerRate * dt);
    for (const Wheel& wheel : wheels)
        if (wheel.steers && wheel.collider) wheel.collider->steerAngle = steerAngle_;
}

// The slip-based tyre model grips weakly near a standstill: a braked car would crawl the last
// metres and a standing one creep under the lean of its own springs or down a slope. Below
// walking pace the body is slowed directly instead, and held against the slope, at most by
// `deceleration`.
void CarDrive::Settle(eng::Vector3 velocity, float deceleration, float dt) {
    const eng::Vector3 up = transform().up();
    const eng::Vector3 crawl = velocity - up * eng::Vector3::Dot(velocity, up);
    for (const Wheel& wheel : wheels)
        if (!wheel.collider || !wheel.collider->isGrounded()) return;
    const eng::Vector3 gravity = eng::Physics::gravity();
    const eng::Vector3 downhill = gravity - up * eng::Vector3::Dot(gravity, up);
    const eng::Vector3 change = crawl * (0.5f / dt) + downhill;
    body_->AddForce(-change.normalized() * (std::min(change.magnitude(), deceleration) * body_->mass()));
}

// Off the gas the engine holds the driven wheels to the road: spin left over from wheelspin would
// otherwise go on pushing the car for a good part of a second, or launch it on landing from a
// jump. The torque that takes the excess away in one step; a brake stops at zero spin, so this
// never drags a rolling wheel below the road's speed.
float CarDrive::SpinAboveRoad(const eng::WheelCollider& wheel, float dt) const {
    const float spin = wheel.rpm() * 2 * eng::Mathf::PI / 60;
    const float rolling = forwardSpeed_ / wheel.radius();
    if (spin * rolling < 0 || std::fabs(spin) <= std::fabs(rolling)) return 0;
    const float inertia = 0.5f * wheel.mass() * wheel.radius() * wheel.radius();
    return (std::fabs(spin) - std::fabs(rolling)) * inertia / dt;
}

// Pairs of wheels on one axle share a bar: the more compressed side is pulled down less.
void CarDrive::ApplyAntiRoll() {
    eng::Rigidbody& body = *body_;
    for (size_t i = 0; i + 1 < wheels.size(); i += 2) {
        eng::WheelCollider* left = wheels[i].collider.get();
        eng::WheelCollider* right = wheels[i + 1].collider.get();
        if (!left || !right) continue;
        const float force = (Travel(*left) - Travel(*right)) * antiRoll;
        if (left->isGrounded()) body.AddForceAtPosition(left->transform().up() * -force, left->transform().position());
        if (right->isGrounded()) body.AddForceAtPosition(right->transform().up() * force, right->transform().position());
    }
}

}  // namespace Orvan::Kel::FPS
