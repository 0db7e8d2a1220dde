/*
 * Models a vehicle wheel as a single ray instead of a rolling shape. BulletWorld keeps the enabled
 * wheels and calls Simulate with the step length; that spins the wheel, casts the ray, turns
 * compression into a load and derives tyre forces from the slips. Extension, spin and the last hit
 * stay in the wheel between steps, and the pose and ground queries read them without casting
 * again.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;

namespace {

constexpr float PI = 3.14159265f;
constexpr float MIN_SLIP_SPEED = 1.0f;  // keeps slips finite near standstill

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    // Grip is the same for both signs of slip, so callers supply the direction. With the default
    // values a slip of -0.2 gives 0.5, 0.6 gives 0.75 and 2 gives 0.5.
    slip = std::fabs(slip);
    float value;
    // A zero extremum slip would divide by zero, so the curve then starts at its peak.
    if (slip <= extremumSlip) value = extremumSlip > 0 ? extremumValue * slip / extremumSlip : extremumValue;
    else if (slip < asymptoteSlip)
        value = extremumValue + (asymptoteValue - extremumValue) * (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    else value = asymptoteValue;
    return value * stiffness;
}

WheelCollider::WheelCollider() {
    sidewaysFriction_ = {0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
}

WheelCollider::~WheelCollider() {
    if (world_) world_->RemoveWheel(*this);
}

void WheelCollider::OnEnable() {
    if (BulletWorld* world = BulletWorld::Active()) world->AddWheel(*this);
}

void WheelCollider::OnDisable() {
    // RemoveWheel clears world_, so the destructor of a disabled wheel does not remove it again.
    if (world_) world_->RemoveWheel(*this);
    grounded_ = false;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2 * PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // hit_ keeps the last contact after the wheel leaves the ground, so grounded_ decides whether
    // it counts.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const float extension = extension_ < 0 ? suspensionDistance_ : extension_;
    position = t.TransformPoint(center_) - t.up() * extension;
    rotation = t.rotation() * Quaternion::Euler(0, steerAngle, 0) * Quaternion::Euler(spinDegrees_, 0, 0);
}

void WheelCollider::Simulate(BulletWorld& world, float dt) {
    if (dt <= 0) return;
    const float inertia = 0.5f * mass_ * radius_ * radius_;
    // Torques on the wheel alone: motor, then brake (which can stop it but not reverse it).
    angularVelocity_ += motorTorque / inertia * dt;
    const float braking = (std::max(brakeTorque, 0.0f) + dampingRate_) / inertia * dt;
    // With mass 20 and radius 0.5 the inertia is 2.5; brake torque 100 plus damping 0.25 over 0.02
    // s takes off 0.802 rad/s, and a slower spin becomes exactly 0.
    angularVelocity_ = std::fabs(angularVelocity_) <= braking ? 0 : angularVelocity_ - Sign(angularVelocity_) * braking;

    Rigidbody* body = attachedRigidbody();
    detail::BodyState* bodyState = body ? BulletWorld::StateOf(*body) : nullptr;
    const Transform& t = transform();
    const Vector3 up = t.up();
    const Vector3 top = t.TransformPoint(center_);
    // Read before extension_ is overwritten; the damper needs the change over this step.
    const float previous = extension_ < 0 ? suspensionDistance_ : extension_;
    RaycastHit ray;
    grounded_ = bodyState && world.Raycast(top, -up, suspensionDistance_ + radius_, layerMask,
                                           false, ray, bodyState);
    extension_ = grounded_ ? std::clamp(ray.distance - radius_, 0.0f, suspensionDistance_) : suspensionDistance_;
    spinDegrees_ = std::fmod(spinDegrees_ + angularVelocity_ * dt * 180.0f / PI, 360.0f);
    if (!grounded_) return;

    const float compression = suspensionDistance_ - extension_;
    const float restCompression = suspensionDistance_ * (1 - std::clamp(spring_.targetPosition, 0.0f, 1.0f));
    const float compressionSpeed = (previous - extension_) / dt;
    // The suspension pushes but never pulls. With the defaults, extension 0.1 gives compression
    // 0.2 against a rest of 0.15, so the spring adds 1750 N; coming from 0.12 within 0.02 s, the
    // damper adds 4500 N.
    const float load = std::max(0.0f, spring_.spring * (compression - restCompression) + spring_.damper * compressionSpeed);

    const Vector3 normal = ray.normal;
    Vector3 forward = Quaternion::AngleAxis(steerAngle, up) * t.forward();
    forward = (forward - normal * Vector3::Dot(forward, normal)).normalized();
    const Vector3 sideways = Vector3::Cross(normal, forward);
    // Slip is measured against the ground, which may itself be a moving body.
    Rigidbody* ground = ray.rigidbody && !ray.rigidbody->isKinematic() ? ray.rigidbody : nullptr;
    const Vector3 velocity =
        body->GetPointVelocity(ray.point) - (ray.rigidbody ? ray.rigidbody->GetPointVelocity(ray.point) : Vector3::zero);
    const float forwardSpeed = Vector3::Dot(velocity, forward);
    const float sidewaysSpeed = Vector3::Dot(velocity, sideways);
    // The mass this wheel carries, for the no-overshoot limits.
    const float carried = std::max(load / std::max(Physics::gravity().magnitude(), 0.1f), 0.01f);

    const float slipSpeed = angularVelocity_ * radius_ - forwardSpeed;
    const float forwardSlip = slipSpeed / std::max(std::fabs(forwardSpeed), MIN_SLIP_SPEED);
    const float gripForward = forwardFriction_.Evaluate(forwardSlip) * load;
    // The force that would bring the slip to zero in this step, as it changes both the wheel's
    // surface speed and the carried mass's speed. For slip speed 1, dt 0.02, radius 0.5, inertia
    // 2.5 and 250 kg carried it is about 481 N.
    const float settleForward = std::fabs(slipSpeed) / (dt * (radius_ * radius_ / inertia + 1 / carried));
    const float forwardForce = Sign(slipSpeed) * std::min(gripForward, settleForward);
    // The reaction on the wheel: driving the body forward slows the spin.
    angularVelocity_ -= forwardForce * radius_ / inertia * dt;

    const float sidewaysSlip = sidewaysSpeed / std::max(std::fabs(forwardSpeed), MIN_SLIP_SPEED);
    const float gripSideways = sidewaysFriction_.Evaluate(sidewaysSlip) * load;
    // Limited to what stops the carried mass's sideways motion within one step, so it cannot push
    // it back the other way.
    const float sidewaysForce = -Sign(sidewaysSpeed) * std::min(gripSideways, std::fabs(sidewaysSpeed) * carried / dt);

    const Vector3 applyAt = ray.point + up * forceAppPointDistance_;
    const Vector3 force = up * load + forward * forwardForce + sideways * sidewaysForce;
    body->AddForceAtPosition(force, applyAt);
    if (ground) ground->AddForceAtPosition(-force, ray.point);  // what the tyre pushes, the ground feels

    hit_.point = ray.point;
    hit_.normal = normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = load;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
    hit_.collider = ray.collider;
}

}  // namespace eng
