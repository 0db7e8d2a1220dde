/*
 * Pins down the scalar helpers at their edges: clamped against free interpolation, angle wrapping,
 * rounding, tolerant comparison and damped motion. The simple helpers are called with literals and
 * compared with results worked out by hand. SmoothDamp is stepped in loops instead, because the
 * caller owns the velocity and passes it back by reference on the next step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using namespace eng;

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so a comparison gives +1 where copying the sign bit
    // would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, LerpClampsAndUnclampedExtrapolates) {
    struct Case { float a, b, t, clamped, unclamped; };
    const Case cases[] = {
        {0, 10, 0.5f, 5, 5}, {0, 10, -1, 0, -10}, {0, 10, 2, 10, 20}, {10, 0, 0.25f, 7.5f, 7.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.clamped) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped) << c.t;
    }
    // Equal ends would divide by zero, so the result is defined as 0. The next check gives 15/10 =
    // 1.5, which clamps to 1.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 25), 1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case { float current, target, delta; };
    // Results lie in (-180, 180]. 190 becomes -170, and an exact half turn is reported as +180
    // whichever way it was written, as with 0 to -180.
    const Case cases[] = {
        {0, 190, -170}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
        {180, 0, 180}, {0, 540, 180}, {720, 0, 0}, {-10, 10, 20},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;

    // Through 0/360, not back across 180; the result is not re-wrapped.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
    // t clamps to 1, and 10 + (-20) stays at -10 instead of becoming 350.
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // Only 20 degrees remain, less than the step of 30, so the target comes back as it was given:
    // 10, not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -1, 0.25f), -0.25f);
    EXPECT_EQ(Mathf::MoveTowards(2, 2, 0.1f), 2.0f);
}

TEST(Mathf, RepeatPingPongAndRounding) {
    // A plain fmod would give -1 here; Repeat wraps upward into [0, 3). The length itself is
    // excluded, so 7.5 with length 2.5 gives 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
    // The value climbs to 3 and comes back down: 3 - (4 - 3) = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 3), 1.0f);
    // Halves round to even.
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // A cast to int would truncate -0.5 to 0, while floor goes down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
}

TEST(Mathf, ApproximatelyIsRelativeWithATinyFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the operands: 0.5 at one million is a relative difference of only
    // 5e-7, whereas 1e-5 at 1 is too much.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    // Next to zero a relative tolerance shrinks to nothing, so the absolute floor decides, and
    // 1e-30 is already above it.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f, velocity = 0.0f, fastest = 0.0f;
    // 150 steps of 0.02 cover 3 seconds, ten times the smoothing time, which is enough to settle.
    for (int step = 0; step < 150; ++step) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_LE(value, 10.0f);
        fastest = Mathf::Max(fastest, velocity);
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
    EXPECT_NEAR(velocity, 0.0f, 1e-1f);
    EXPECT_GT(fastest, 10.0f);

    // Velocity carries over between calls, so both values are reset or the second run would start
    // with leftover motion.
    value = 0.0f;
    velocity = 0.0f;
    for (int step = 0; step < 50; ++step) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.3f, 5.0f, 0.02f);
        // Speed is measured from the actual movement, at most 5 * 0.02 = 0.1 per step, so the cap
        // must hold for the position and not just for the reported velocity.
        EXPECT_LE((value - before) / 0.02f, 5.0f + 1e-3f);
    }
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeLeavesStateAlone) {
    float velocity = 0.0f;
    // At the target with no time passing, a velocity computed as distance over time would be 0/0,
    // which is NaN.
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A frame with no elapsed time must also keep existing motion, so that it can resume on the
    // next frame.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}
