#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace Orvan::Kel::FPS {

// A car's engine and automatic gearbox: revolutions follow the road speed through the gear and
// final drive (the converter takes up wheelspin), torque comes off a curve over revolutions, and
// the box shifts up early when cruising and near the red line at full throttle, down when the
// engine labours. Power is cut while a shift is under way and at the limiter.
class Drivetrain {
public:
    eng::AnimationCurve torqueCurve{{900, 190}, {2500, 270}, {4200, 320}, {5800, 290}, {6600, 230}};  // N m over rpm
    float idleRpm = 900;
    float maxRpm = 6500;
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.6f;
    float efficiency = 0.85f;
    float upshiftRpm = 5800;       // at full throttle
    float cruiseUpshiftRpm = 3300;  // with the throttle closed
    float downshiftRpm = 3000;      // at full throttle
    float cruiseDownshiftRpm = 1800;
    float shiftTime = 0.25f;  // seconds without power

    // Advances the box by `dt` and returns the torque for all driven wheels together, negative in
    // reverse. `wheelRpm` is how fast the driven wheels would turn rolling at the car's speed,
    // `throttle` 0..1.
    float Update(float wheelRpm, float throttle, bool reverse, float dt);
    void Reset();

    float rpm() const { return rpm_; }
    int gear() const { return gear_; }  // -1 reverse, 1 first and up
    bool shifting() const { return shiftLeft_ > 0; }

private:
    float Ratio() const;

    float rpm_ = 900;
    int gear_ = 1;
    float shiftLeft_ = 0;
};

}  // namespace Orvan::Kel::FPS
