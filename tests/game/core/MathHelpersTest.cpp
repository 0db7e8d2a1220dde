/*
 * Checks the small maths helpers: shortest rotation between two orientations, range clamping,
 * launch speed for a ballistic throw, and level number padding. Expected values are worked out by
 * hand or, for the raised target, by simulating the flight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "game/core/FloatRange.h"
#include "game/core/GameUtility.h"
#include "game/core/QuaternionExtension.h"

using eng::Quaternion;
using eng::Vector3;

namespace {

// Compares component by component, so q and -q count as different even though they are the same
// rotation. The tests rely on that to check which sign was returned.
void ExpectComponents(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

TEST(ShortestRotation, SameOrientationEitherSignIsIdentity) {
    const Quaternion q = Quaternion::Euler(30, 70, -20);
    ExpectComponents(QuaternionExtension::ShortestRotation(q, q), Quaternion::identity);
    ExpectComponents(QuaternionExtension::ShortestRotation(q, Negated(q)), Quaternion::identity);
}

TEST(ShortestRotation, FromIdentityIsTheTargetOnThePositiveHalf) {
    // Half of 90 degrees is 45, so w is about 0.71 and already positive. The negated form must
    // come back with its sign flipped.
    const Quaternion positive = Quaternion::Euler(0, 90, 0);
    const Quaternion negative = Negated(positive);
    ExpectComponents(QuaternionExtension::ShortestRotation(Quaternion::identity, positive), positive);
    ExpectComponents(QuaternionExtension::ShortestRotation(Quaternion::identity, negative), positive);
}

TEST(ShortestRotation, CarriesATurnedBodyOntoTheTarget) {
    const Quaternion a = Quaternion::Euler(10, 200, 5);
    const Quaternion b = Quaternion::Euler(-15, 40, 0);
    const Quaternion r = QuaternionExtension::ShortestRotation(a, b);
    EXPECT_GE(r.w, 0.0f);  // short way: at most half a turn
    // The rotation is applied on the left of a. The product may land on either sign of b, so both
    // are accepted.
    EXPECT_TRUE(r * a == b || Negated(r * a) == b);
}

TEST(FloatRange, ClampsToItsBoundsTestingMinFirst) {
    const FloatRange pitch{0, 80};
    EXPECT_EQ(pitch.Clamp(-5), 0);
    EXPECT_EQ(pitch.Clamp(95), 80);
    EXPECT_EQ(pitch.Clamp(30), 30);
    // With min above max, the order of the tests decides: 5 is below 10 and gives 10, while 20
    // passes the min test, exceeds 0 and gives 0.
    const FloatRange inverted{10, 0};
    EXPECT_EQ(inverted.Clamp(5), 10);
    EXPECT_EQ(inverted.Clamp(20), 0);
}

// The last case has no solution: at 30 degrees the launch line is only about 0.58 high one unit
// out, far below 5, so the result is not a finite number. Callers have to check for that.
TEST(GetSpeedWithAngle, LandsOnTheTarget) {
    // Level ground, 10 units, 45 degrees: v = sqrt(g * s).
    EXPECT_NEAR(GameUtility::GetSpeedWithAngle({10, 0, 0}, 45, {}, 9.81f), std::sqrt(9.81f * 10), 1e-3f);
    // Straight below the launch point.
    EXPECT_EQ(GameUtility::GetSpeedWithAngle({0, -3, 0}, 30, {0, 0, 0}, 9.81f), 0.0f);
    // A raised, offset target: simulate the flight and meet it.
    const Vector3 from{1, 2, 3}, target{7, 4, 11};
    const float angle = 50, g = 9.81f;
    const float v = GameUtility::GetSpeedWithAngle(target, angle, from, g);
    // Horizontal distance only: hypot(6, 8) is 10. Dividing it by the horizontal speed gives the
    // flight time, at which the height must equal the target's.
    const float s = std::hypot(target.x - from.x, target.z - from.z);
    const float theta = angle * 0.017453292f;
    const float t = s / (v * std::cos(theta));
    EXPECT_NEAR(from.y + v * std::sin(theta) * t - 0.5f * g * t * t, target.y, 1e-3f);
    // From a transform, under the physics world's gravity.
    eng::Engine engine;
    eng::GameObject& muzzle = eng::GameObject::Create("Muzzle");
    muzzle.transform().SetPosition(from);
    // This overload takes no gravity argument, so it matches v only while the world's gravity is
    // 9.81.
    EXPECT_FLOAT_EQ(GameUtility::GetSpeedWithAngle(target, angle, muzzle.transform()), v);
    // Out of reach at this angle.
    EXPECT_FALSE(std::isfinite(GameUtility::GetSpeedWithAngle({1, 5, 0}, 30, {}, 9.81f)));
}

// Three digits is a minimum width, so 1234 is not cut.
TEST(ToLevel, PadsToThreeDigits) {
    EXPECT_EQ(GameUtility::ToLevel(7), "007");
    EXPECT_EQ(GameUtility::ToLevel(42), "042");
    EXPECT_EQ(GameUtility::ToLevel(100), "100");
    EXPECT_EQ(GameUtility::ToLevel(1234), "1234");
    EXPECT_EQ(GameUtility::ToLevel(0), "000");
}
