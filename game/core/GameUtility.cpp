/*
 * Formats level numbers and solves the drag-free trajectory for its launch speed; the overload
 * taking a transform supplies the position and the strength of gravity.
 */
#include "game/core/GameUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

std::string GameUtility::ToLevel(int level) {
    if (level < 10) return "00" + std::to_string(level);
    if (level < 100) return "0" + std::to_string(level);
    return std::to_string(level);
}

float GameUtility::GetSpeedWithAngle(eng::Vector3 point, float angle, eng::Vector3 firePosition, float gravity) {
    const eng::Vector3 d = point - firePosition;
    const float h = d.y;
    const float s = eng::Vector3::ProjectOnPlane(d, eng::Vector3::up).magnitude();
    const float theta = angle * eng::Mathf::Deg2Rad;
    // This is v^2 = g * s^2 / (2 * cos^2 * (s * tan - h)), with s the horizontal distance and h
    // the height difference. At 45 degrees with s = 10, h = 0 and g = 10, v^2 = 1000 / 10 = 100,
    // so the speed is 10.
    return s * std::sqrt(gravity) * std::sqrt(1 / std::cos(theta)) /
           std::sqrt(2 * s * std::sin(theta) - 2 * h * std::cos(theta));
}

float GameUtility::GetSpeedWithAngle(eng::Vector3 point, float angle, const eng::Transform& firePoint) {
    return GetSpeedWithAngle(point, angle, firePoint.position(), eng::Physics::gravity().magnitude());
}
