/*
 * Checks how rotations are built, combined, blended and read back as angles or axes. Results are
 * mostly judged by where they send vectors, because a quaternion and its negation are the same
 * rotation and comparing components would tell them apart. The expectations fix the conventions:
 * angles in degrees, +z as forward, +y as up, and the right operand of a product applied first.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/Near.h"

using namespace eng;

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler, input, expected; };
    // Quarter turns of axis vectors land on another axis, so a wrong order or sign gives a plainly
    // different answer and not a small error. The first case also fixes that positive pitch tips
    // forward downward.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // z first (up -> left), then y (left -> forward); y first would end at left.
        {{0, 90, 90}, Vector3::up, Vector3::forward},
        // x first (forward -> down), then y leaves down alone.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        // z first (right -> up), then x (up -> forward), then y (forward -> right).
        {{90, 90, 90}, Vector3::right, Vector3::right},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;

    // Three unequal angles that are not quarter turns make it unlikely that a wrong order agrees
    // by coincidence.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                                Quaternion::AngleAxis(50, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), composed));
    const Vector3 v{0.3f, -1.2f, 2.0f};
    // Turning the vector in three separate steps must match the single combined rotation, which
    // ties the quaternion product to the vector product.
    EXPECT_TRUE(Near(Quaternion::Euler(30, 40, 50) * v,
                     Quaternion::AngleAxis(40, Vector3::up) *
                         (Quaternion::AngleAxis(30, Vector3::right) * (Quaternion::AngleAxis(50, Vector3::forward) * v))));
}

TEST(Quaternion, HamiltonProductAppliesRightOperandFirst) {
    // Quarter turns about different axes do not commute, so an implementation with swapped
    // operands fails both checks below.
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
    // yaw * pitch: pitch keeps right, yaw turns it to back. pitch * yaw: yaw turns right to
    // back, pitch lifts back to up.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::right, Vector3::back));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::right, Vector3::up));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case { Vector3 input, expected; };
    const Case cases[] = {
        {{30, 40, 50}, {30, 40, 50}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, -40, -50}, {330, 320, 310}},
        {{10, 370, -360}, {10, 10, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        // Pitch past vertical comes back as the equivalent pose with pitch in -90..90.
        {{120, 0, 0}, {60, 180, 180}},
        // At +-90 pitch roll folds into yaw: y - z looking down, y + z looking up.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.input).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict. A tiny negative angle plus 360 can round to exactly 360
            // in float, and that has to come out as 0.
            EXPECT_LT(e[i], 360.0f);
            // The comparison goes through DeltaAngle, so 359.999 counts as close to an expected 0.
            // The range checks above are what catch an unwrapped value.
            const float off = Mathf::Abs(Mathf::DeltaAngle(e[i], c.expected[i]));
            EXPECT_LT(off, 0.01f) << "axis " << i << " of (" << c.input.x << ", " << c.input.y << ", " << c.input.z
                                  << ") gave " << e[i];
        }
    }
}

TEST(Quaternion, EulerAnglesNearGimbalStillRebuildTheRotation) {
    // The sine of the pitch flattens near 90: at 89.99 degrees it already rounds to 1 in float, so
    // pitch cannot be recovered from the sine alone. 269.99 lies just past straight up.
    for (float pitch : {89.0f, 89.9f, 89.99f, 89.999f, 90.0f, -89.99f, -90.0f, 269.99f}) {
        for (Vector3 rest : {Vector3{0, 35, 15}, Vector3{0, -120, 170}}) {
            const Quaternion q = Quaternion::Euler(pitch, rest.y, rest.z);
            // Here yaw and roll can trade against each other, so the angles are not compared, only
            // the rotation they rebuild, and with a wider tolerance of 0.05 degrees.
            EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f)) << pitch;
        }
    }
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // A direction this short is treated like a zero one, since normalising it would mostly amplify
    // noise.
    EXPECT_EQ(Quaternion::LookRotation(Vector3{1e-7f, 0, 0}), Quaternion::identity);

    const Vector3 direction{1, 2, -3};
    const Vector3 up{0.2f, 1, 0};
    const Quaternion q = Quaternion::LookRotation(direction, up);
    // The view direction must be met exactly, while the up vector is only a hint that settles the
    // roll.
    EXPECT_TRUE(Near(q * Vector3::forward, direction.normalized()));
    const Vector3 newUp = q * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(newUp, direction), 0.0f, 1e-4f);
    EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);
    // The three checks together fix the roll: the new up is perpendicular to the view, on the same
    // side as the hint, and in the plane that the hint and the view span.
    EXPECT_NEAR(Vector3::Dot(Vector3::Cross(up, direction), newUp), 0.0f, 1e-4f);

    // Looking straight along up: the shortest turn from +z, i.e. pitching.
    const Quaternion skyward = Quaternion::LookRotation(Vector3::up);
    EXPECT_TRUE(Near(skyward * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(skyward * Vector3::right, Vector3::right));
    // Looking straight up is a pitch of -90, which reads back as 270. The unchanged right axis
    // above shows that no yaw or roll slipped in.
    EXPECT_NEAR(skyward.eulerAngles().x, 270.0f, 1e-3f);
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down * 3) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, SlerpClampsAndTakesTheShortWay) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // The turn from 10 to 100 is 90 degrees, so going twice as far ends at 10 + 180 = 190.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 190, 0)));

    // The negation of b is the same rotation, but its dot product with a is negative. Unless one
    // operand's sign is flipped, the blend goes the long way round.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 55, 0)));
    // Lerp and Slerp agree at the midpoint by symmetry. At other values of t they may differ
    // slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 55, 0)));

    // Unnormalised inputs come out unit length.
    const Quaternion big{b.x * 3, b.y * 3, b.z * 3, b.w * 3};
    // Without normalising, an operand three times too long would both stretch the result and pull
    // it towards b.
    const Quaternion mid = Quaternion::Slerp(a, big, 0.3f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    // Nearly equal inputs use the linear path without NaNs.
    const Quaternion close = Quaternion::Slerp(a, Quaternion::Euler(0, 10.001f, 0), 0.5f);
    // The midpoint is just 0.0005 degrees from a, inside the default tolerance of 0.01, so
    // comparing with a is enough.
    EXPECT_TRUE(SameRotation(close, a));
}

TEST(Quaternion, FromToRotationIncludingOppositeVectors) {
    struct Case { Vector3 from, to; };
    // Opposite vectors have a zero cross product, which leaves no axis to turn about, so one must
    // be chosen. Lengths differ in several cases because only direction may matter.
    const Case cases[] = {
        {Vector3::forward, Vector3::right},    {Vector3{1, 2, 3}, Vector3{-2, 0.5f, 1}},
        {Vector3::up, Vector3::down},          {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left * 4},   {Vector3{1, 2, 3}, Vector3{-2, -4, -6}},
        {Vector3{0, 0.6f, 0.8f}, Vector3{0, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    }
    // Opposite up/down turns about x.
    const Quaternion flip = Quaternion::FromToRotation(Vector3::up, Vector3::down);
    // The sign is ignored because a half turn about +x and one about -x are the same rotation.
    EXPECT_NEAR(Mathf::Abs(flip.x), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(12, -70, 33);
    const Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // The doubled quaternion has a squared length of 4. The inverse must divide by that, since the
    // conjugate alone would give w = 4 and not 1.
    const Quaternion scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    const Quaternion product = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(Quaternion, AngleAxisAngleAndRotateTowards) {
    float angle = 0;
    Vector3 axis;
    // The axis has length 2 and must come back as a unit vector. Its negative z is kept, with the
    // angle staying positive.
    Quaternion::AngleAxis(70, Vector3{0, 0, -2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::back));
    // Identity has no axis of its own, so x is reported by convention. Both outputs still hold the
    // previous result and must be overwritten.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::right));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

    const Quaternion q = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
    // Taking the sign of the dot product at face value would report 360 degrees between these two.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(Quaternion::identity, q, 30), Quaternion::identity), 30.0f, 1e-2f);
    // The limit of 200 exceeds the 90 degrees available, so the turn stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, q, 200), q));
}

TEST(Quaternion, NormalizeAndDefault) {
    EXPECT_EQ(Quaternion{}, Quaternion::identity);
    // A zero quaternion has no direction to keep, so it becomes identity and is not divided by
    // zero.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    // The length is 5 by the 3-4-5 triangle, giving 0.6 and 0.8.
    const Quaternion n = Quaternion{0, 3, 0, 4}.normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
}
