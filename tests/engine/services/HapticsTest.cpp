/*
 * Checks that two vibration calls after a reset give a count of two and two Info lines in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/Haptics.h"

namespace eng {
namespace {

TEST(HapticsTest, VibrationsAreCountedAndLoggedOnTheDesktop) {
    Haptics::ResetCount();
    LogCapture capture;
    Haptics::Vibrate();
    Haptics::Vibrate();
    EXPECT_EQ(Haptics::vibrationCount(), 2);
    EXPECT_EQ(capture.Count(LogLevel::Info), 2u);
}

}  // namespace
}  // namespace eng
