#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace eng {

namespace detail {
struct BodyState;
class BulletWorld;
}  // namespace detail

// A simulated body made of the colliders on its object and on children without a body of their
// own. Conventions:
// - defaults: mass 1, drag 0, angular drag 0.05, gravity on, maximum angular velocity 50 rad/s;
// - drag scales velocity by max(0, 1 - drag * step) every step (angular drag likewise), so a
//   drag of 1 / step or more stops the body at once;
// - angular velocity is in rad/s, clamped to maxAngularVelocity every step (0 allowed);
// - the centre of mass follows the colliders until set; the inertia tensor is computed from the
//   colliders until set and is kept when the centre of mass moves;
// - every force, torque, velocity, constraint or kinematic write wakes the body;
// - a kinematic body is driven to its transform's pose each step (pushing dynamic bodies with the
//   velocity that takes), a dynamic body writes its pose back to its transform after each step,
//   and writing the transform teleports it keeping its velocity;
// - a non-finite mass, velocity, force, torque, pose, centre of mass or inertia is refused (the
//   call does nothing), with one warning per body, so a NaN never reaches the solver.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond < 0 ? 0 : radiansPerSecond; }

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    Vector3 centerOfMass() const;  // local to the body's transform
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    Vector3 inertiaTensor() const;  // diagonal, in the body's axes
    void SetInertiaTensor(Vector3 diagonal);
    void ResetInertiaTensor();

    Vector3 position() const;
    Quaternion rotation() const;
    // Where the last frame drew it: while it moves, between its poses of the last two steps.
    Vector3 renderedPosition() const;
    // Kinematic bodies move there over the next step; dynamic ones teleport.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::BulletWorld;

    bool Refuses(Vector3 value, const char* what) const;

    detail::BodyState* state_ = nullptr;
    mutable bool warnedNonFinite_ = false;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 50;
    uint32_t constraints_ = 0;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool customCenterOfMass_ = false;
    bool customInertia_ = false;
    Vector3 centerOfMass_;
    Vector3 inertiaTensor_ = Vector3::one;
    // Velocities written while the body is out of the world apply when it enters.
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace eng
