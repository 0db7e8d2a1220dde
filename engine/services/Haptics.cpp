/*
 * Logs and counts vibration requests; the count is shared by the whole process.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
int count = 0;
}

void Haptics::Vibrate() {
    ++count;
    Log::Info("Haptics: vibrate");
}

int Haptics::vibrationCount() { return count; }
void Haptics::ResetCount() { count = 0; }

}  // namespace eng
