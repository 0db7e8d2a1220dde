/*
 * Steps the engine once per pass and measures both simulated and real time.
 */
#include "app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

FrameLoopResult RunFrameLoop(eng::Engine& engine, int maxFrames, float fixedDt) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    FrameLoopResult result;
    while (!eng::Application::quitRequested() && (maxFrames < 0 || result.frames < static_cast<uint64_t>(maxFrames))) {
        const auto now = Clock::now();
        // By the clock, the first frame gets almost zero, since `last` begins at the start time.
        const float elapsed = fixedDt > 0 ? fixedDt : std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Frame(elapsed);
        ++result.frames;

        const int fps = eng::Application::targetFrameRate();
        if (fps > 0 && fixedDt <= 0) {
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            // Sleeps until a point counted from the frame's start: at 50 fps, 5 ms of work leaves
            // about 15 ms of sleep, and an overlong frame doesn't wait.
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(budget));
        }
    }
    result.simulatedSeconds = engine.clock().time;
    result.realSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}
