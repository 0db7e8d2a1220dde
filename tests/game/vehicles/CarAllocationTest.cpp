// Driving cars, with their engine sounds and exhaust, allocate nothing in steady steps.
#include "tests/support/AllocationCounter.h"

#include "CarFixture.h"
#include "engine/audio/AudioSystem.h"

TEST_F(CarTest, DrivingAllocatesNothingInSteadySteps) {
    engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
    Drive(0.6f, 0, 0.5f);
    Run(12);  // up to speed, circling, the exhaust at its full count
    const long before = allocationCount.load();
    Run(4);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(car->speed, 20);
}
