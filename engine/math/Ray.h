#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// Half-line; the direction is normalised on construction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace eng
