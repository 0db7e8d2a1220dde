#pragma once
#include "engine/physics/Joint.h"

namespace eng {

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

// Pulls the hinge toward `targetPosition` degrees: torque = -spring * error - damper * rate.
struct HingeSpring {
    float spring = 0;          // N m per radian
    float damper = 0;          // N m s per radian
    float targetPosition = 0;  // degrees from the pose at connection
};

// Rotation about `axis` through `anchor`, both in the joint object's local space, optionally
// limited to [limits.min, limits.max] degrees from the pose at connection and sprung toward a
// target angle (a suspension arm).
class HingeJoint : public Joint {
public:
    HingeJoint() : Joint(Kind::Hinge) {}

    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis) { axis_ = axis; MarkDirty(); }
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor) { anchor_ = anchor; MarkDirty(); }
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use) { useLimits_ = use; MarkDirty(); }
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits) { limits_ = limits; MarkDirty(); }
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool use) { useSpring_ = use; MarkDirty(); }
    const HingeSpring& spring() const { return spring_; }
    void SetSpring(const HingeSpring& spring) { spring_ = spring; MarkDirty(); }
    float angle() const;  // degrees from the pose at connection

private:
    Vector3 axis_ = Vector3::right;
    Vector3 anchor_;
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    HingeSpring spring_;
};

}  // namespace eng
