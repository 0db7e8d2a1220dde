/*
 * Keeps a body's settings in its own fields and passes them on to a Bullet body while `state_` is
 * set. Property setters store the value and ask the owning world to refresh the body, whereas
 * velocities go straight to Bullet and use the fields only while the body is out of the world.
 * Forces and torques need a dynamic body in the world and are otherwise dropped. Vector inputs go
 * through one finiteness check before anything is written.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;
using detail::FromBt;
using detail::ToBt;

namespace {

// Rebuilds the world-space tensor as R * D * transpose(R) from Bullet's inverse diagonal: an
// inverse of 0.5 gives an inertia of 2. A zero inverse marks an axis that torque cannot turn; it
// maps to 0 to avoid dividing by zero.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    const btVector3 inverse = body.getInvInertiaDiagLocal();
    const btVector3 diagonal(inverse.x() > 0 ? 1 / inverse.x() : 0, inverse.y() > 0 ? 1 / inverse.y() : 0,
                             inverse.z() > 0 ? 1 / inverse.z() : 0);
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    return r.scaled(diagonal) * r.transpose();
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// True means the caller must drop the value. The warning flag is shared by every kind of input, so
// after a refused mass a refused force is silent too. It is mutable because the check is const.
bool Rigidbody::Refuses(Vector3 value, const char* what) const {
    if (Finite(value)) return false;
    if (!warnedNonFinite_) {
        warnedNonFinite_ = true;
        Log::Warning("Rigidbody on '", name(), "' refused a non-finite ", what, "; later ones are refused silently.");
    }
    return true;
}

Rigidbody::~Rigidbody() {
    if (state_) state_->owner->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    // With no active world the body is not added here, and setters go on writing only the fields.
    if (BulletWorld* world = BulletWorld::Active()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    // A body that is disabled and enabled again starts at rest, unless a velocity is written in
    // between.
    velocity_ = angularVelocity_ = Vector3::zero;
    if (state_) state_->owner->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The scalar is spread over a vector only to reuse the check, which refuses infinity as well
    // as NaN.
    if (Refuses(Vector3::one * mass, "mass")) return;
    // Bullet treats zero mass as static, so zero and negative values become a tiny positive mass.
    mass_ = std::max(mass, 1e-7f);
    if (state_) state_->owner->RefreshBody(*this, false);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (state_) state_->owner->RefreshBody(*this, false);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (state_) state_->owner->RefreshBody(*this, false);
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    // Bits outside FREEZE_ALL are discarded, so the getter may return less than was passed.
    constraints_ = constraints & FREEZE_ALL;
    if (state_) state_->owner->RefreshBody(*this, false);
}

Vector3 Rigidbody::velocity() const { return state_ ? FromBt(state_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (Refuses(velocity, "velocity")) return;
    if (!state_) {
        velocity_ = velocity;
        return;
    }
    state_->body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect until
    // something else woke it.
    state_->body->activate(true);
    state_->owner->Touch(*state_);
}

Vector3 Rigidbody::angularVelocity() const {
    return state_ ? FromBt(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (Refuses(radiansPerSecond, "angular velocity")) return;
    if (!state_) {
        angularVelocity_ = radiansPerSecond;
        return;
    }
    state_->body->setAngularVelocity(ToBt(radiansPerSecond));
    state_->body->activate(true);
    state_->owner->Touch(*state_);
}

Vector3 Rigidbody::centerOfMass() const { return state_ ? state_->centerOfMass : centerOfMass_; }

void Rigidbody::SetCenterOfMass(Vector3 local) {
    if (Refuses(local, "centre of mass")) return;
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    if (state_) {
        // Moving the centre keeps the inertia tensor.
        inertiaTensor_ = inertiaTensor();
        // The tensor has to be read before this flag is set, because inertiaTensor() returns the
        // stored field once it is. From here on it no longer scales with mass, until
        // ResetInertiaTensor().
        customInertia_ = true;
        state_->owner->RefreshBody(*this, true);
    }
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    if (state_) state_->owner->RefreshBody(*this, true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return state_ ? FromBt(state_->body->getCenterOfMassPosition()) : transform().TransformPoint(centerOfMass_);
}

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertia_) return inertiaTensor_;
    // The state holds inertia per unit of mass: 0.4 with a mass of 5 reads as 2.
    return state_ ? state_->inertia * mass_ : inertiaTensor_;
}

void Rigidbody::SetInertiaTensor(Vector3 diagonal) {
    if (Refuses(diagonal, "inertia tensor")) return;
    customInertia_ = true;
    inertiaTensor_ = Vector3::Max(diagonal, Vector3::zero);
    if (state_) state_->owner->RefreshBody(*this, false);
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    if (state_) state_->owner->RefreshBody(*this, true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
Vector3 Rigidbody::renderedPosition() const { return state_ ? state_->drawn.position : position(); }
void Rigidbody::MovePosition(Vector3 position) {
    if (!Refuses(position, "position")) transform().SetPosition(position);
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    // The check takes three components, so z and w are summed: if either is NaN or infinite, the
    // sum is too.
    if (!Refuses({rotation.x, rotation.y, rotation.z + rotation.w}, "rotation")) transform().SetRotation(rotation);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (Refuses(force, "force")) return;
    if (!state_ || isKinematic_) return;
    btRigidBody& body = *state_->body;
    body.activate(true);
    state_->owner->Touch(*state_);
    // For mass 2, a value of 10 and a 0.02 s step, the speed gained is 0.1 with Force, 0.2 with
    // Acceleration, 5 with Impulse and 10 with VelocityChange. The first two accumulate until the
    // step; the others change the velocity at once.
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the linear factor that Bullet applies to
            // forces and impulses, so it is multiplied in here to keep locked axes still.
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform().rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (Refuses(force, "force") || Refuses(worldPoint, "force position")) return;
    if (!state_ || isKinematic_) return;
    btRigidBody& body = *state_->body;
    body.activate(true);
    state_->owner->Touch(*state_);
    // Bullet expects the offset from the centre of mass, not from the transform's origin. A force
    // whose line misses that centre also turns the body.
    const btVector3 arm = ToBt(worldPoint) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body.applyForce(ToBt(force), arm); break;
        case ForceMode::Acceleration: body.applyForce(ToBt(force * mass_), arm); break;
        case ForceMode::Impulse: body.applyImpulse(ToBt(force), arm); break;
        // Scaling by mass makes the centre of mass gain exactly `force` in velocity when no axis
        // is locked: a change of 3 on mass 2 is an impulse of 6. The spin gained still depends on
        // the inertia.
        case ForceMode::VelocityChange: body.applyImpulse(ToBt(force * mass_), arm); break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Refuses(torque, "torque")) return;
    if (!state_ || isKinematic_) return;
    btRigidBody& body = *state_->body;
    body.activate(true);
    state_->owner->Touch(*state_);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
        // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
        // leaves the requested angular acceleration whatever the body's shape.
        case ForceMode::Acceleration: body.applyTorque(WorldInertia(body) * ToBt(torque)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(transform().rotation() * torque, mode); }

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!state_) return Vector3::zero;
    const btRigidBody& body = *state_->body;
    // Linear velocity plus spin cross offset: a body turning at 2 rad/s about y with no linear
    // velocity moves a point 1 m along x at (0, 0, -2).
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

// A body out of the world reports false, not asleep.
bool Rigidbody::IsSleeping() const { return state_ && !state_->body->isActive(); }

void Rigidbody::Sleep() {
    if (!state_ || isKinematic_) return;
    // Velocities are cleared first so that the body does not resume its old motion when it is
    // woken.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!state_) return;
    state_->body->activate(true);
    state_->owner->Touch(*state_);
}

}  // namespace eng
