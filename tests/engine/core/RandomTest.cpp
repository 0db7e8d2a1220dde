/*
 * Checks seeded random draws against their ranges: integers stay below the upper bound, floats may
 * touch both ends, and the vector and quaternion helpers keep to unit length within float error.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using eng::Random;

TEST(Random, SeededRangesKeepTheirBounds) {
    Random::InitState(7);
    const int first = Random::Range(0, 1000);
    bool sawMin = false, sawMaxExclusive = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        sawMin |= v == 0;
        sawMaxExclusive |= v == 3;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        const eng::Quaternion q = Random::rotation();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_FALSE(sawMaxExclusive);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Seeding with 7 again must restart the sequence, whatever was drawn in between.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}
