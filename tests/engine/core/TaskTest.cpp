/*
 * Checks awaitable tasks against the frame clock: delays, returned values, cancellation,
 * conditions and errors. Coroutines write their outcome through references to the test's locals,
 * and the test advances the Engine until the awaited moment has passed. Tasks nobody keeps are let
 * go with Forget and go on running.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace eng;

namespace {

Task<int> Answer(std::vector<uint64_t>& frames) {
    co_await Async::Delay(100);
    frames.push_back(Time::frameCount());
    co_return 42;
}

Task<> Outer(std::vector<uint64_t>& frames, int& result) {
    result = co_await Answer(frames);
    co_await Async::NextFrame();
    frames.push_back(Time::frameCount());
}

Task<> Cancellable(CancellationToken token, std::string& outcome) {
    try {
        co_await Async::Delay(1000, false, token);
        outcome = "finished";
    } catch (const OperationCanceledException&) {
        outcome = "cancelled";
    }
}

Task<> WaitForFlag(bool& flag, bool& done) {
    co_await Async::WaitUntil([&] { return flag; });
    done = true;
}

}  // namespace

TEST(Task, DelaysAwaitAndReturnValues) {
    Engine engine;
    std::vector<uint64_t> frames;
    int result = 0;
    Task<> task = Outer(frames, result);
    engine.RunFrames(10, 0.05f);  // time 0.05 per frame; due at frame 2 (time 0.15 >= 0.1)
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(result, 42);
    // Answer resumes in frame 1, when two steps of 0.05 have reached 0.1 s; NextFrame then puts
    // Outer's own entry in frame 2.
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST(Task, CancellationEndsTheWaitWithAnException) {
    Engine engine;
    CancellationTokenSource source;
    std::string outcome;
    Cancellable(source.Token(), outcome).Forget();
    engine.RunFrames(3, 0.02f);
    source.Cancel();
    engine.Frame(0.02f);
    EXPECT_EQ(outcome, "cancelled");
}

TEST(Task, WaitUntilAndRealtimeDelayAtTimeScaleZero) {
    Engine engine;
    bool flag = false, done = false;
    WaitForFlag(flag, done).Forget();
    engine.RunFrames(3, 0.02f);
    EXPECT_FALSE(done);
    flag = true;
    engine.Frame(0.02f);
    EXPECT_TRUE(done);

    Time::SetTimeScale(0);
    bool realDone = false;
    // The flag comes in as a parameter, not a capture: the coroutine outlives the temporary
    // lambda, and captures would die with it.
    [](bool& out) -> Task<> {
        co_await Async::Delay(50, true);
        out = true;
    }(realDone).Forget();
    // 4 * 0.02 = 0.08 s of real time covers the 50 ms delay.
    engine.RunFrames(4, 0.02f);
    EXPECT_TRUE(realDone);
}

TEST(Task, PendingTasksUnwindAtShutdownWithoutLeaking) {
    // Declared outside the block because the coroutine still writes to it while the engine is
    // being destroyed.
    std::string outcome;
    {
        Engine engine;
        Cancellable({}, outcome).Forget();
        engine.Frame(0.02f);
    }
    EXPECT_EQ(outcome, "cancelled");
}

TEST(Task, FailureOfADroppedTaskIsLogged) {
    Engine engine;
    LogCapture capture;
    []() -> Task<> {
        // Suspending first makes the exception come after Forget, when no caller is left to
        // receive it.
        co_await Async::NextFrame();
        throw std::runtime_error("boom");
    }().Forget();
    engine.RunFrames(2, 0.02f);
    EXPECT_TRUE(capture.Contains("boom"));
}
