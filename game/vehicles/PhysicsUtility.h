/*
 * Each setter copies one of a wheel's friction curves, replaces its stiffness and assigns the
 * whole curve back; the pair setter does both, and the getter returns both values in the same
 * order, so a caller can note a wheel's grip, change it and restore it later.
 */
#pragma once
#include "engine/physics/WheelCollider.h"

namespace Orvan::Kel::FPS {

struct WheelFrictionStiffness {
    float forwardStiffness = 1;
    float sidewayStiffness = 1;
};

// Grip changes that leave the rest of a tyre's friction curves alone.
namespace PhysicsUtility {

inline void SetForwardFrictionStiffness(eng::WheelCollider& wheel, float stiffness) {
    eng::WheelFrictionCurve curve = wheel.forwardFriction();
    // The curve is a local copy, so the change reaches the wheel only through the call below.
    curve.stiffness = stiffness;
    wheel.SetForwardFriction(curve);
}

inline void SetSidewayFrictionStiffness(eng::WheelCollider& wheel, float stiffness) {
    eng::WheelFrictionCurve curve = wheel.sidewaysFriction();
    curve.stiffness = stiffness;
    wheel.SetSidewaysFriction(curve);
}

inline void SetFrictionStiffness(eng::WheelCollider& wheel, float forwardStiffness, float sidewayStiffness) {
    SetForwardFrictionStiffness(wheel, forwardStiffness);
    SetSidewayFrictionStiffness(wheel, sidewayStiffness);
}

inline WheelFrictionStiffness GetFrictionStiffness(const eng::WheelCollider& wheel) {
    return {wheel.forwardFriction().stiffness, wheel.sidewaysFriction().stiffness};
}

}  // namespace PhysicsUtility

}  // namespace Orvan::Kel::FPS
