// Counts every heap allocation: an executable of its own.
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include "tests/game/weapons/ProjectileRange.h"

namespace {

struct ProjectileAllocationTest : ::testing::Test, ProjectileRange {
    // Rounds into the target and out into the open, then steps until every round is back.
    void Volley() {
        for (int i = 0; i < 10; ++i) {
            Fire(BULLET, {0, 1, 0}, {0, 0, 200});
            Fire(BULLET, {0, 1, 0}, {0, 40, 200});
            Fire(ROCKET, {0, 1, 0}, {0, 0, 100});
            Step();
        }
        Step(120);
    }
};

}  // namespace

TEST_F(ProjectileAllocationTest, ShotsFromWarmPoolsAllocateNothing) {
    Orvan::Kel::FPS::Entity& target = Target({0, 1, 30}, {4, 4, 1});
    target.currentHp = 1000000;
    Volley();  // the pools grow to what a volley needs
    const long before = allocationCount.load();
    Volley();
    EXPECT_EQ(allocationCount.load() - before, 0);
}
