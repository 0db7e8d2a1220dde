#pragma once
#include <cstdint>

namespace eng {
class Engine;
}

// Runs frames until the app quits or a frame budget is spent, pacing them by the target frame
// rate, and reports what it ran.
struct FrameLoopResult {
    uint64_t frames = 0;
    double simulatedSeconds = 0;
    double realSeconds = 0;
};

// fixedDt > 0 advances time by that step each frame (deterministic); otherwise by the clock.
FrameLoopResult RunFrameLoop(eng::Engine& engine, int maxFrames, float fixedDt);
