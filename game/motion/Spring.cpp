/*
 * Moves a damped spring forward by one frame. Advance scales the frame time by the speed, Plan
 * cuts it into sub-steps, and Integrate carries value, velocity and acceleration through each of
 * them.
 */
#include "game/motion/Spring.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Orvan::Kel::FPS {

eng::Vector3 Spring::Evaluate() { return Advance(eng::Time::deltaTime()); }

eng::Vector3 Spring::Advance(float frameTime) {
    if (heldForce.frames >= 1 && ++hFrames >= heldForce.frames) {
        hFrames = 0;
        heldForce = {};
    }
    // Start and initialVelocity are taken over here, so they can still be set after construction.
    if (isFirstEvaluate) {
        Reset();
        isFirstEvaluate = false;
    }
    const float total = frameTime * settings.speed;
    const SubSteps steps = Plan(total);
    if (steps.count == 0) return currentValue;
    const eng::Vector3 target = end + heldForce.force;
    for (int i = 1; i < steps.count; ++i) Integrate(steps.length, target);
    // The last step takes the remainder: 0.04 s in steps of 1/61 s is two full steps and one of
    // about 0.0072 s.
    Integrate(total - steps.length * static_cast<float>(steps.count - 1), target);
    return currentValue;
}

Spring::SubSteps Spring::Plan(float springTime) const {
    // Up to one step long, 0.01 s gives a step of 0.009 and a remainder of 0.001; at 0.001 s or
    // less nothing is advanced.
    const float step = springTime > stepSize ? stepSize : springTime - 0.001f;
    // Written as a negated test so that NaN is turned away too.
    if (!(step > 0) || !std::isfinite(springTime)) return {};
    const float count = std::ceil(springTime / step);
    // Long frames also end here: beyond 64/61, about 1.05 s of spring time, the steps grow longer
    // than stepSize.
    if (count > MAX_SUB_STEPS) return {MAX_SUB_STEPS, springTime / MAX_SUB_STEPS};
    return {static_cast<int>(count), step};
}

void Spring::Integrate(float d, eng::Vector3 target) {
    eng::Vector3& x = currentValue;
    eng::Vector3& v = currentVelocity;
    eng::Vector3& a = currentAcceleration;
    x = x + v * d + a * (d * d * 0.5f);
    // Uses the new position but the old velocity; the velocity then moves by the mean of the old
    // and new accelerations, so these lines cannot be reordered.
    const eng::Vector3 next = (v * -settings.damping - (x - target) * settings.stiffness) * (1.0f / settings.mass);
    v = v + (a + next) * (d * 0.5f);
    a = next;
}

void Spring::Reset() {
    currentValue = start;
    currentVelocity = initialVelocity;
    currentAcceleration = {};
}

}  // namespace Orvan::Kel::FPS
