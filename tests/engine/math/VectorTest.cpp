/*
 * Covers vector arithmetic in two, three and four components: normalising, approximate equality,
 * angles, projections, interpolation, smoothing and conversions. Much of it concerns inputs
 * without a usable direction, such as zero or exactly opposite vectors, where a careless formula
 * would give NaN. Results that may carry rounding go through Near, while EXPECT_EQ on single
 * components demands the exact value. The smoothing loops keep the velocity between calls, as that
 * is where the motion's state lives.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/Near.h"

using namespace eng;

TEST(Vector, NormalizedIsZeroAtOrBelowTheThreshold) {
    struct Case { float length; bool zero; };
    const Case cases[] = {{0.0f, true}, {1e-6f, true}, {1e-5f, true}, {2e-5f, false}, {3.0f, false}};
    for (const Case& c : cases) {
        // (1, 2, 2) has length 3, so scaling by length / 3 gives a vector of the wanted length
        // that is not aligned with an axis.
        const Vector3 v = Vector3{1, 2, 2} * (c.length / 3.0f);
        const Vector3 n = v.normalized();
        if (c.zero) {
            EXPECT_EQ(n.x, 0.0f) << c.length;
            EXPECT_EQ(n.sqrMagnitude(), 0.0f) << c.length;
        } else {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f) << c.length;
        }
        // Dropping z shortens the vector to about 0.745 of its length, so the 2D result is checked
        // against its own magnitude and not against c.zero.
        EXPECT_EQ(Vector2(v).normalized().sqrMagnitude() == 0.0f, Vector2(v).magnitude() <= 1e-5f);
    }
}

TEST(Vector, EqualityIsApproximate) {
    // A difference of about 1e-6 counts as equal and one of 1e-4 does not. The extra parentheses
    // stop the commas inside the braces from splitting the macro's arguments.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.000001f}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2, 3.0001f}));
    EXPECT_TRUE((Vector2{1, 2} == Vector2{1.000001f, 2}));
    EXPECT_TRUE((Vector4{1, 2, 3, 4} != Vector4{1, 2, 3, 4.001f}));
}

TEST(Vector, LeftHandedCrossAndSignedAngles) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    // The third argument is the axis that decides the sign: seen from above, clockwise about up is
    // positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3{1, 1, 0}, Vector3::right * 5), 45.0f, 1e-3f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // In 2D the positive direction is counterclockwise, from right to up, the reverse of the view
    // from above in the 3D case.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(Vector, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The length of 7 must cancel out, so the caller need not pass a unit normal.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up * 7), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up * 7), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero), Vector3::zero));
    // Projecting on a zero vector gives zero, so removing that part leaves v unchanged. In both
    // pairs the two projections add up to v.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero), v));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 1}, 2), {0, 0, 1}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
}

TEST(Vector, MoveTowardsStopsAtTarget) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 10), {0, 3, 4}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 1), {0, 0.6f, 0.8f}));
    // A negative step moves directly away from the target, and nothing stops it there.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, -1), {0, -0.6f, -0.8f}));
    const Vector2 stepped = Vector2::MoveTowards({0, 0}, {3, 4}, 5);
    // The step equals the distance of 5, and the target is returned exactly, without rounding from
    // a division, so callers can test for arrival.
    EXPECT_EQ(stepped.x, 3.0f);
    EXPECT_EQ(stepped.y, 4.0f);
}

TEST(Vector, LerpClampsT) {
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3::one, 2), Vector3::one));
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3::one, -1), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2), Vector3::one * 2));
}

TEST(Vector, SlerpSwingsDirectionAndLerpsLength) {
    // The lengths 2 and 4 average to 3 while the direction turns half of 90 degrees. A straight
    // blend would give (1, 0, 2), whose length is only about 2.24.
    const Vector3 half = Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 3.0f), Vector3::forward * 4));

    // Opposite directions still turn through a perpendicular instead of collapsing to zero.
    const Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-4f);
    // The path may pass through any perpendicular, so only the right angle is checked and not a
    // particular direction.
    EXPECT_NEAR(Vector3::Dot(across, Vector3::right), 0.0f, 1e-4f);

    // Zero has no direction to turn from, so this falls back to a straight blend, half of length
    // 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3::up * 2, 0.5f), Vector3::up));
}

TEST(Vector, RotateTowardsLimitsTurnAndLengthChange) {
    // The turn limit is in radians and the last argument limits the change in length. The
    // direction gets 30 of its 90 degrees, and the length goes from 1 to 2 on its way to 3.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 30 * Mathf::Deg2Rad, 1);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 2.0f, 1e-4f);
    // 2 radians is more than the quarter turn of about 1.57, and 10 is more than the length gap,
    // so both limits are slack and the target is reached.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 2, 10), Vector3::right * 3));
}

TEST(Vector, SmoothDampConverges) {
    Vector3 position{0, 0, 0}, velocity;
    const Vector3 target{3, -4, 12};
    // 200 steps of 0.02 are 4 seconds, sixteen smoothing times.
    for (int step = 0; step < 200; ++step) position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(Near(position, target, 1e-3f));
    EXPECT_LT(velocity.magnitude(), 1e-2f);

    Vector2 flat{0, 0}, flatVelocity;
    // The distance is about 7.07, so at the speed cap of 2 it takes at least 3.5 seconds. The 400
    // steps give 8, which leaves time to settle after the capped stretch.
    for (int step = 0; step < 400; ++step) flat = Vector2::SmoothDamp(flat, {5, 5}, flatVelocity, 0.25f, 2.0f, 0.02f);
    EXPECT_NEAR(flat.x, 5.0f, 1e-3f);
}

TEST(Vector, ConversionsAreExplicitAndKeepComponents) {
    const Vector3 lifted{Vector2{1, 2}};
    EXPECT_EQ(lifted.z, 0.0f);
    EXPECT_EQ(Vector3(Vector2{1, 2}, 5).z, 5.0f);
    // The cast drops z and keeps x and y as they are.
    const auto flat = static_cast<Vector2>(Vector3{1, 2, 3});
    EXPECT_EQ(flat.y, 2.0f);
    const Vector4 homogeneous{Vector3{1, 2, 3}, 1};
    EXPECT_EQ(homogeneous.w, 1.0f);
    EXPECT_EQ(Vector3(homogeneous).z, 3.0f);
    Vector3 indexed{7, 8, 9};
    // Indexing returns a reference into the vector, so the write sticks and the sum becomes 7 + 4
    // + 9 = 20.
    indexed[1] = 4;
    EXPECT_EQ(indexed[0] + indexed[1] + indexed[2], 20.0f);
}
