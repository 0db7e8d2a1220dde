#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Component-wise closeness with a readable failure message.
inline ::testing::AssertionResult Near(eng::Vector3 actual, eng::Vector3 expected, float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Same rotation, either sign.
inline ::testing::AssertionResult SameRotation(eng::Quaternion actual, eng::Quaternion expected,
                                               float toleranceDegrees = 0.01f) {
    const float angle = eng::Quaternion::Angle(actual.normalized(), expected.normalized());
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees: got (" << actual.x << ", "
                                         << actual.y << ", " << actual.z << ", " << actual.w << ") expected ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ", "
                                         << expected.w << ")";
}
