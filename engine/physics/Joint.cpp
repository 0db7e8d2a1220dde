#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelJoint.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;
using detail::FromBt;
using detail::ToBt;

Joint::~Joint() {
    if (state_) state_->owner->RemoveJoint(*this);
}

void Joint::OnEnable() {
    if (BulletWorld* world = BulletWorld::Active()) world->AddJoint(*this);
}

void Joint::OnDisable() {
    if (state_) state_->owner->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    dirty_ = true;
}

float HingeJoint::angle() const {
    const detail::JointState* state = BulletWorld::StateOf(*this);
    if (!state || !state->constraint) return 0;
    if (useSpring_) {
        auto& sprung = static_cast<btGeneric6DofSpring2Constraint&>(*state->constraint);
        sprung.calculateTransforms();
        return sprung.getAngle(0) * 180.0f / 3.14159265f;
    }
    return static_cast<btHingeConstraint&>(*state->constraint).getHingeAngle() * 180.0f / 3.14159265f;
}

float WheelJoint::travel() const {
    const detail::JointState* state = BulletWorld::StateOf(*this);
    if (!state || !state->constraint) return 0;
    auto& constraint = static_cast<btGeneric6DofSpring2Constraint&>(*state->constraint);
    constraint.calculateTransforms();
    return -constraint.getRelativePivotPosition(1);  // Bullet measures the connected body from the wheel
}

}  // namespace eng

namespace eng::detail {

JointState* BulletWorld::StateOf(const Joint& joint) { return joint.state_; }

std::unique_ptr<btTypedConstraint> BulletWorld::CreateConstraint(Joint& joint, btRigidBody& a, btRigidBody* b) {
    const btTransform poseA = a.getCenterOfMassTransform();
    const btTransform poseB = b ? b->getCenterOfMassTransform() : btTransform::getIdentity();
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    if (joint.kind() == Joint::Kind::Fixed) {
        // Frame at A's centre of mass; B keeps the relative pose it has now.
        const btTransform frameA = btTransform::getIdentity();
        const btTransform frameB = poseB.inverse() * poseA;
        return std::make_unique<btFixedConstraint>(a, other, frameA, frameB);
    }
    if (joint.kind() == Joint::Kind::Wheel) return CreateWheel(static_cast<WheelJoint&>(joint), a, other, poseA, poseB);
    auto& hinge = static_cast<HingeJoint&>(joint);
    const Transform& t = hinge.transform();
    const Vector3 pivotWorld = t.TransformPoint(hinge.anchor());
    const Vector3 axisWorld = t.TransformDirection(hinge.axis()).normalized();
    const btVector3 pivotA = poseA.inverse() * ToBt(pivotWorld);
    const btVector3 axisA = poseA.getBasis().transpose() * ToBt(axisWorld);
    const btVector3 pivotB = poseB.inverse() * ToBt(pivotWorld);
    const btVector3 axisB = poseB.getBasis().transpose() * ToBt(axisWorld);
    constexpr float DEG = 3.14159265f / 180.0f;
    if (hinge.useSpring()) return CreateSprungHinge(hinge, a, other, poseA, poseB, pivotWorld, axisWorld);
    auto constraint = std::make_unique<btHingeConstraint>(a, other, pivotA, pivotB, axisA, axisB);
    if (hinge.useLimits()) constraint->setLimit(hinge.limits().min * DEG, hinge.limits().max * DEG);
    return constraint;
}

// Bullet's hinge has no spring; a six-axis joint with every axis locked but one rotation, solved
// with an implicit spring, stays stable under the stiff springs of a suspension.
std::unique_ptr<btTypedConstraint> BulletWorld::CreateSprungHinge(const HingeJoint& hinge, btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& poseA, const btTransform& poseB,
                                                                  Vector3 pivotWorld, Vector3 axisWorld) {
    constexpr float DEG = 3.14159265f / 180.0f;
    const btVector3 x = ToBt(axisWorld);
    btVector3 y = x.cross(std::fabs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0)).cross(x).normalized();
    const btVector3 z = x.cross(y);
    btTransform frame(btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()), ToBt(pivotWorld));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, poseA.inverse() * frame, poseB.inverse() * frame);
    // Lower above upper frees the axis.
    if (hinge.useLimits()) constraint->setLimit(3, hinge.limits().min * DEG, hinge.limits().max * DEG);
    else constraint->setLimit(3, 1, -1);
    constraint->enableSpring(3, true);
    constraint->setStiffness(3, hinge.spring().spring);
    constraint->setDamping(3, hinge.spring().damper);
    constraint->setEquilibriumPoint(3, hinge.spring().targetPosition * DEG);
    return constraint;
}

// Frame: x the spin axis, y the suspension axis made square to it. Free spin on x, sprung travel
// on y, everything else locked. The spring is kept as stiff as set: softened to what a wheel's
// mass follows in one step, it could not carry a heavy hull.
std::unique_ptr<btTypedConstraint> BulletWorld::CreateWheel(const WheelJoint& wheel, btRigidBody& a, btRigidBody& b,
                                                            const btTransform& poseA, const btTransform& poseB) {
    const Transform& t = wheel.transform();
    const btVector3 x = ToBt(t.TransformDirection(wheel.axis()).normalized());
    const btVector3 up = ToBt(t.TransformDirection(wheel.suspensionAxis()).normalized());
    const btVector3 y = (up - x * x.dot(up)).normalized();
    const btVector3 z = x.cross(y);
    const btTransform frame(btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()), ToBt(t.position()));
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, poseA.inverse() * frame, poseB.inverse() * frame);
    const WheelSuspension& s = wheel.suspension();
    // Bullet measures the connected body from the wheel: the wheel's travel negated.
    constraint->setLinearLowerLimit(btVector3(0, -s.maxTravel, 0));
    constraint->setLinearUpperLimit(btVector3(0, -s.minTravel, 0));
    constraint->setAngularLowerLimit(btVector3(1, 0, 0));  // lower above upper frees the spin
    constraint->setAngularUpperLimit(btVector3(-1, 0, 0));
    constraint->enableSpring(1, true);
    constraint->setStiffness(1, s.spring, false);
    constraint->setDamping(1, s.damper, false);
    constraint->setEquilibriumPoint(1, -s.targetPosition);
    return constraint;
}

}  // namespace eng::detail
