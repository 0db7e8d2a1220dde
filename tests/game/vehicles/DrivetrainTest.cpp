#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicles/Drivetrain.h"

using Orvan::Kel::FPS::Drivetrain;

// Spinning the wheels up steadily walks the box up through every gear without hunting, with
// the power cut for each shift; slowing walks it back down to first.
TEST(Drivetrain, ShiftsUpAndDownOneGearAtATimeCuttingPowerWhileShifting) {
    Drivetrain d;
    int shifts = 0, lastGear = d.gear();
    for (float wheelRpm = 0; wheelRpm < 1900; wheelRpm += 2) {
        const float torque = d.Update(wheelRpm, 1, false, 0.02f);
        if (d.gear() != lastGear) {
            EXPECT_EQ(d.gear(), lastGear + 1);
            EXPECT_FLOAT_EQ(torque, 0);
            lastGear = d.gear();
            ++shifts;
        }
        EXPECT_LE(d.rpm(), d.maxRpm);
    }
    EXPECT_EQ(shifts, 4);
    EXPECT_EQ(d.gear(), 5);
    for (float wheelRpm = 1900; wheelRpm > 0; wheelRpm -= 2) d.Update(wheelRpm, 0, false, 0.02f);
    EXPECT_EQ(d.gear(), 1);
}

TEST(Drivetrain, ReverseTurnsTheTorqueAroundAndBadInputIsIdle) {
    Drivetrain d;
    d.Update(0, 1, true, 1);  // the shift into reverse
    EXPECT_EQ(d.gear(), -1);
    EXPECT_LT(d.Update(50, 1, true, 0.02f), 0);
    EXPECT_FLOAT_EQ(d.Update(NAN, NAN, true, 0.02f), 0);
    EXPECT_FLOAT_EQ(d.rpm(), d.idleRpm);
    d.Reset();
    EXPECT_EQ(d.gear(), 1);
    EXPECT_GT(d.Update(50, 1, false, 0.02f), 0);
}

TEST(Drivetrain, TheLimiterCutsPowerAtTheRedLine) {
    Drivetrain d;
    d.gearRatios = {3.3f};  // nowhere to shift
    EXPECT_GT(d.Update(400, 1, false, 0.02f), 0);
    EXPECT_FLOAT_EQ(d.Update(600, 1, false, 0.02f), 0);  // 600 x 3.3 x 3.6 is past 6500 rpm
    EXPECT_FLOAT_EQ(d.rpm(), d.maxRpm);
}
