#pragma once
#include <functional>

#include "engine/core/Cancellation.h"

namespace eng {

// Runs `action` on the main thread after `seconds` of real time (at the earliest the next frame),
// unless `token` is cancelled first. The simulated platform services answer through this, so
// their callbacks keep coming while the game is paused or slowed.
void RunAfterRealtime(float seconds, CancellationToken token, std::function<void()> action);

}  // namespace eng
