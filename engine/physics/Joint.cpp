#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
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
    return static_cast<btHingeConstraint&>(*state->constraint).getHingeAngle() * 180.0f / 3.14159265f;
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
    auto& hinge = static_cast<HingeJoint&>(joint);
    const Transform& t = hinge.transform();
    const Vector3 pivotWorld = t.TransformPoint(hinge.anchor());
    const Vector3 axisWorld = t.TransformDirection(hinge.axis()).normalized();
    const btVector3 pivotA = poseA.inverse() * ToBt(pivotWorld);
    const btVector3 axisA = poseA.getBasis().transpose() * ToBt(axisWorld);
    const btVector3 pivotB = poseB.inverse() * ToBt(pivotWorld);
    const btVector3 axisB = poseB.getBasis().transpose() * ToBt(axisWorld);
    auto constraint = std::make_unique<btHingeConstraint>(a, other, pivotA, pivotB, axisA, axisB);
    if (hinge.useLimits()) {
        constexpr float DEG = 3.14159265f / 180.0f;
        constraint->setLimit(hinge.limits().min * DEG, hinge.limits().max * DEG);
    }
    return constraint;
}

}  // namespace eng::detail
