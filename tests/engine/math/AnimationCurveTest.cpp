/*
 * Checks curve evaluation against values worked out by hand, then the factories and the editing of
 * keys. A keyframe is given as time, value, in slope and out slope. Evaluation depends on keys
 * being sorted with no time used twice, so the editing test follows the indexes returned as keys
 * are added, moved and removed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using namespace eng;

TEST(AnimationCurve, HermiteMatchesHandComputedValues) {
    // span 2, out slope 1 and in slope -1 scale to tangents 2 and -2 on the unit segment.
    const AnimationCurve curve{{0, 0, 0, 1}, {2, 4, -1, 0}};
    // s = 0.5: 0.125 * 2 + 0.5 * 4 + (-0.125) * (-2)
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.5f);
    // s = 0.25: 0.140625 * 2 + 0.15625 * 4 + (-0.046875) * (-2)
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
}

TEST(AnimationCurve, ClampedOutsideAndDegenerateCurves) {
    // The slopes of 5 and -5 would show up at once if the curve were extended past its end keys.
    const AnimationCurve curve{{1, 3, 5, 5}, {2, 7, -5, -5}};
    EXPECT_EQ(curve.Evaluate(-100), 3.0f);
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
    EXPECT_EQ(curve.Evaluate(2), 7.0f);
    EXPECT_EQ(curve.Evaluate(100), 7.0f);
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((AnimationCurve{{4, 9}}.Evaluate(-1)), 9.0f);
    EXPECT_EQ((AnimationCurve{{4, 9}}.Evaluate(10)), 9.0f);
    // A time that is not a number (a 0/0 upstream) reads the first key, not past the last one.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 3.0f);
}

TEST(AnimationCurve, FactoriesShapeTheCurve) {
    const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    // The slope is (20 - 10) / (3 - 1) = 5, so t = 2.2 gives 16.
    for (float t : {1.0f, 1.5f, 2.2f, 3.0f}) EXPECT_NEAR(linear.Evaluate(t), 10 + (t - 1) * 5, 1e-4f) << t;
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // Flat ends: 3 * 0.05^2 - 2 * 0.05^3 is about 0.007, where a straight line would give 0.05.
    EXPECT_LT(ease.Evaluate(0.05f), 0.01f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 5, 2).Evaluate(3), 2.0f);
    // Both ends share time 2, so only one key remains.
    EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 5).length(), 1);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    // The infinite slope leaves the first key, so its value 1 holds until the second key's time is
    // reached.
    const AnimationCurve step{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeyEditsKeepKeysSortedAndUnique) {
    // Given out of order and with time 2 twice; the first key at that time wins and 99 is dropped.
    AnimationCurve curve{{2, 20}, {0, 0}, {2, 99}};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].value, 20.0f);

    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{3, 30}), 3);
    // Time 1 is taken, so no key is added and -1 comes back instead of an index.
    EXPECT_EQ(curve.AddKey(1, 55), -1);
    EXPECT_EQ(curve.length(), 4);

    // Moving key 0 past the others re-sorts it.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{5, 50}), 3);
    EXPECT_EQ(curve[3].time, 5.0f);
    EXPECT_EQ(curve[0].time, 1.0f);
    // Onto an occupied time: the value changes, the time stays.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2, 11}), 0);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[0].value, 11.0f);
    EXPECT_EQ(curve.MoveKey(9, Keyframe{}), -1);

    // Removes the key at time 2 and leaves times 1, 3 and 5, so index 3 is now out of range.
    EXPECT_TRUE(curve.RemoveKey(1));
    EXPECT_FALSE(curve.RemoveKey(3));
    EXPECT_FALSE(curve.RemoveKey(-1));
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 3.0f);
}
