/*
 * Waits out a delay in real time on a detached task, then runs the callback unless the token is
 * cancelled first.
 */
#include "engine/services/RealtimeDelay.h"

#include <cmath>

#include "engine/core/Task.h"

namespace eng {

namespace {

Task<> Delayed(int milliseconds, CancellationToken token, std::function<void()> action) {
    co_await Async::Delay(milliseconds, true, token);
    action();
}

}  // namespace

void RunAfterRealtime(float seconds, CancellationToken token, std::function<void()> action) {
    // Rounds to the nearest millisecond: 0.2 s waits 200 ms. Zero, negative and NaN all wait 0 ms.
    const int milliseconds = seconds > 0 ? static_cast<int>(std::lround(seconds * 1000.0f)) : 0;
    Delayed(milliseconds, std::move(token), std::move(action)).Forget();
}

}  // namespace eng
