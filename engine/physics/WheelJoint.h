#pragma once
#include "engine/physics/Joint.h"

namespace eng {

// Travel along the suspension axis, in metres from where the wheel was connected.
struct WheelSuspension {
    float spring = 0;          // N per metre
    float damper = 0;          // N s per metre
    float targetPosition = 0;  // where the spring pulls to
    float minTravel = 0;
    float maxTravel = 0;
};

// A wheel on a sprung axle: the joint's body spins freely about `axis` and rides along
// `suspensionAxis` (both in its local space, through its origin) on a spring and damper, held
// square to the connected body otherwise. One joint, so the connected body holds the wheel
// sideways itself rather than through a chain of light arms.
class WheelJoint : public Joint {
public:
    WheelJoint() : Joint(Kind::Wheel) {}

    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis) { axis_ = axis; MarkDirty(); }
    Vector3 suspensionAxis() const { return suspensionAxis_; }
    void SetSuspensionAxis(Vector3 axis) { suspensionAxis_ = axis; MarkDirty(); }
    const WheelSuspension& suspension() const { return suspension_; }
    void SetSuspension(const WheelSuspension& suspension) { suspension_ = suspension; MarkDirty(); }
    float travel() const;

private:
    Vector3 axis_ = Vector3::right;
    Vector3 suspensionAxis_ = Vector3::up;
    WheelSuspension suspension_;
};

}  // namespace eng
