/*
 * Gives the math tests tolerant comparisons for vectors and for rotations. Both return a gtest
 * AssertionResult, so EXPECT_TRUE prints the actual and expected values when a check fails. They
 * are inline because several test sources include this header.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Component-wise closeness with a readable failure message.
inline ::testing::AssertionResult Near(eng::Vector3 actual, eng::Vector3 expected, float tolerance = 1e-4f) {
    // The tolerance applies to each component separately, so the distance between the points may
    // be up to about 1.7 times larger. A NaN fails the comparison.
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Same rotation, either sign. Compares where the basis axes land, which stays precise for
// tiny differences where an acos of the quaternion dot product cannot.
inline ::testing::AssertionResult SameRotation(eng::Quaternion actual, eng::Quaternion expected,
                                               float toleranceDegrees = 0.01f) {
    // Length is removed first, so a scaled quaternion counts as the same rotation as its unit
    // form.
    const eng::Quaternion a = actual.normalized(), e = expected.normalized();
    float worst = 0.0f;
    // A unit axis turned by a small angle moves by about that angle in radians, hence the
    // conversion to degrees. For large angles the straight-line distance falls short: a half turn
    // moves an axis by 2, reported as about 115 degrees.
    for (eng::Vector3 axis : {eng::Vector3::right, eng::Vector3::up, eng::Vector3::forward})
        worst = std::max(worst, (a * axis - e * axis).magnitude() * eng::Mathf::Rad2Deg);
    if (worst <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by about " << worst << " degrees: got (" << actual.x
                                         << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") expected ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ", "
                                         << expected.w << ")";
}
