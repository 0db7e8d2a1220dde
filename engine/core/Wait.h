#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// What a suspended routine or task is waiting for. Every wait lasts at least until the next
// frame's check, except end-of-frame and fixed-step waits, which resume later in the same frame.
struct WaitSpec {
    enum class Kind { Seconds, RealtimeSeconds, Until, While, NextFrame, EndOfFrame, FixedStep, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0;          // Seconds / RealtimeSeconds: the clock value to reach
    uint64_t firstFrame = 0;   // the earliest frame it may resume in: the one after it began
    uint64_t frames = 1;       // NextFrame: how many frames to pass (at least 1)
    std::function<bool()> condition;
    uint64_t routine = 0;      // Routine: the id of the routine being awaited
};

// Yield instructions for routines and tasks. (GCC 12: build a WaitUntil/WaitWhile whose condition
// captures objects with destructors before the co_await expression, not inside it.)
struct WaitForSeconds { float seconds; };          // game time: scaled, frozen at time scale 0
struct WaitForSecondsRealtime { float seconds; };  // unscaled
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Stamps a wait with the current clocks so the scheduler can tell when it is due.
WaitSpec MakeWait(WaitSpec::Kind kind, double seconds = 0);

}  // namespace eng
