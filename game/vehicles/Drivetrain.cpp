/*
 * Turns wheel speed and throttle into engine revolutions, a gear and a drive torque, one step per
 * Update. The gear and the shift timer carry over between calls.
 */
#include "game/vehicles/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace Orvan::Kel::FPS {

float Drivetrain::Ratio() const {
    if (gear_ < 0) return reverseRatio;
    if (gearRatios.empty()) return 1;
    return gearRatios[static_cast<size_t>(std::clamp(gear_, 1, static_cast<int>(gearRatios.size())) - 1)];
}

void Drivetrain::Reset() {
    rpm_ = idleRpm;
    gear_ = 1;
    shiftLeft_ = 0;
}

float Drivetrain::Update(float wheelRpm, float throttle, bool reverse, float dt) {
    throttle = std::clamp(std::isfinite(throttle) ? throttle : 0.0f, 0.0f, 1.0f);
    if (reverse != (gear_ < 0)) {
        gear_ = reverse ? -1 : 1;
        shiftLeft_ = shiftTime;
    }
    shiftLeft_ = std::max(0.0f, shiftLeft_ - dt);
    // In first gear, 100 wheel rpm makes 100 * 3.3 * 3.6 = 1188 engine rpm.
    const float wheelDriven = std::fabs(std::isfinite(wheelRpm) ? wheelRpm : 0.0f) * Ratio() * finalDrive;
    // A slipping clutch keeps the engine off idle while the car pulls away.
    rpm_ = std::clamp(std::max(wheelDriven, idleRpm + throttle * (upshiftRpm - idleRpm) * 0.3f), idleRpm, maxRpm);

    const int top = static_cast<int>(gearRatios.size());
    if (gear_ > 0 && !shifting()) {
        // At half throttle the box shifts up above 4550 and down below 2400. Going from first to
        // second at 4550 drops the engine to about 2895, still above 2400, so it does not hunt
        // between gears.
        if (wheelDriven > cruiseUpshiftRpm + (upshiftRpm - cruiseUpshiftRpm) * throttle && gear_ < top) {
            ++gear_;
            shiftLeft_ = shiftTime;
        } else if (wheelDriven < cruiseDownshiftRpm + (downshiftRpm - cruiseDownshiftRpm) * throttle && gear_ > 1) {
            --gear_;
            shiftLeft_ = shiftTime;
        }
    }
    // The limiter tests wheelDriven because rpm_ is already clamped to maxRpm.
    if (shifting() || wheelDriven >= maxRpm) return 0;
    const float torque = torqueCurve.Evaluate(rpm_) * throttle * Ratio() * finalDrive * efficiency;
    return gear_ < 0 ? -torque : torque;
}

}  // namespace Orvan::Kel::FPS
