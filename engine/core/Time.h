#pragma once
#include <algorithm>
#include <cstdint>

namespace eng {

// The clock state behind Time, owned by the engine and advanced once per frame.
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    double fixedAccumulator = 0;
};

// Clocks of the running engine, read through static accessors as the game expects.
// - deltaTime is the frame's scaled step, capped at maximumDeltaTime; read inside a fixed step
//   it equals fixedDeltaTime.
// - time counts game seconds from start-up and never resets on a scene load.
// - at time scale 0 no fixed steps run and scaled clocks stand still; unscaled clocks go on.
class Time {
public:
    static constexpr float MAXIMUM_DELTA_TIME = 0.333f;

    // Read every frame by much of the game, so inline.
    static float time() { return static_cast<float>(clock().inFixedStep ? clock().fixedTime : clock().time); }
    static float deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
    static float unscaledTime() { return static_cast<float>(clock().unscaledTime); }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
    static float fixedDeltaTime() { return clock().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(clock().fixedTime); }
    // How far the frame has come from the last fixed step toward the next, 0..1.
    static float fixedStepFraction() {
        const Clock& c = clock();
        return c.fixedDeltaTime > 0 ? static_cast<float>(std::min(1.0, c.fixedAccumulator / c.fixedDeltaTime)) : 0;
    }
    static float timeScale() { return clock().timeScale; }
    static void SetTimeScale(float scale);
    static uint64_t frameCount() { return clock().frameCount; }
    static float realtimeSinceStartup() { return static_cast<float>(clock().realtime); }
    static bool inFixedTimeStep() { return clock().inFixedStep; }

private:
    friend class Engine;
    static inline Clock* current_ = nullptr;  // the current engine's clock
    static Clock& clock() { return *current_; }
};


}  // namespace eng
