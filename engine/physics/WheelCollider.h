#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider;
class Rigidbody;
namespace detail {
class BulletWorld;
}

// Tyre grip against slip: rises to the extremum, falls to the asymptote, then stays; the
// result is scaled by stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
};

struct JointSpring {
    float spring = 35000;        // N/m
    float damper = 4500;         // N s/m
    float targetPosition = 0.5f;  // rest point along the travel: 0 fully compressed, 1 fully extended
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0;          // suspension load, N
    float forwardSlip = 0;    // (wheel surface speed - ground speed) / max(|ground speed|, 1 m/s)
    float sidewaysSlip = 0;   // sideways speed / max(|forward speed|, 1 m/s)
    Collider* collider = nullptr;
};

// A ray-cast wheel on the nearest Rigidbody up its hierarchy. Each fixed step, before the
// physics step, it casts from the suspension top (the transform at `center`) down the
// transform's -up over suspensionDistance + radius, and pushes the body with the spring and
// damper, and the tyre forces from its friction curves, at the force application point:
// `forceAppPointDistance` above the base of the resting wheel (0 = at the ground contact).
// A dynamic body under the wheel takes the opposite forces and its motion counts in the slips.
// Motor and brake torque spin the wheel (inertia 0.5 mass radius^2); the tyre couples the
// spin to the ground without overshooting, so a locked or spinning wheel stays stable.
// Friction defaults: forward (0.4, 1; 0.8, 0.5; 1), sideways (0.2, 1; 0.5, 0.75; 1).
class WheelCollider : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius > 0.01f ? radius : 0.01f; }
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass > 0.01f ? mass : 0.01f; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance) { suspensionDistance_ = distance > 0 ? distance : 0; }
    const JointSpring& suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& spring) { spring_ = spring; }
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }
    float wheelDampingRate() const { return dampingRate_; }
    void SetWheelDampingRate(float rate) { dampingRate_ = rate > 0 ? rate : 0; }

    float motorTorque = 0;  // N m, signed
    float brakeTorque = 0;  // N m, >= 0
    float steerAngle = 0;   // degrees about the transform's up
    // What the suspension ray rides on; leave characters and small props out so a car does not
    // climb onto them.
    LayerMask layerMask = Physics::DEFAULT_RAYCAST_LAYERS;

    bool isGrounded() const { return grounded_; }
    float rpm() const;
    bool GetGroundHit(WheelHit& hit) const;
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::BulletWorld;

    void Simulate(detail::BulletWorld& world, float dt);

    Vector3 center_;
    float radius_ = 0.5f;
    float mass_ = 20;
    float suspensionDistance_ = 0.3f;
    float forceAppPointDistance_ = 0;
    float dampingRate_ = 0.25f;
    JointSpring spring_;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_;

    detail::BulletWorld* world_ = nullptr;  // the world it is registered with
    bool grounded_ = false;
    float extension_ = -1;      // suspension top to wheel centre; negative before the first step
    float angularVelocity_ = 0;  // rad/s about the axle
    float spinDegrees_ = 0;
    WheelHit hit_;
};

}  // namespace eng
