// Counts heap allocations of the shipped bots' frames as they fight as a crowd, the fallen coming
// back from their pools all the while (the frame after a bot's return included; the spawn itself
// still builds the bot's physics bodies afresh, which the benchmark reports).
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include "tests/game/bots/Battlefield.h"

namespace {

TEST(CrowdAllocations, FightingFramesAllocateNothingWhileTheFallenComeBack) {
    crowd::Battlefield field;
    field.Populate(100);
    int respawns = 0;
    // Warm up until the fronts have met and a good few have fallen and come back: until then
    // paths, probes and animator bindings are still growing to what a fight needs.
    for (int frame = 0; frame < 3000 && respawns < 20; ++frame) {
        field.engine.Frame(crowd::STEP);
        respawns += field.Respawn();
    }
    ASSERT_GE(respawns, 20) << "the crowd fought";
    long allocations = 0;
    int measured = 0;
    for (int frame = 0; frame < 500; ++frame) {
        const long before = allocationCount.load();
        field.engine.Frame(crowd::STEP);
        allocations += allocationCount.load() - before;
        measured += field.Respawn();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(measured, 0) << "bots died and came back while counting";
}

}  // namespace
