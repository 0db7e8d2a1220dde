/*
 * Turns delays, frame counts and conditions into awaiters, and passes a suspended task to the
 * current engine's scheduler. The factories only describe the wait; registration happens in
 * await_suspend, once a task awaits the result. Failures of tasks that nobody awaits are logged
 * here.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace eng {

void TaskWaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // The scheduler keeps a pointer to this awaiter, which stays valid because it lives in the
    // suspended coroutine's frame.
    Engine::Current().scheduler().AddTaskWait(handle, *this);
}

TaskWaitAwaiter Async::Delay(int milliseconds, bool ignoreTimeScale, CancellationToken token) {
    const auto kind = ignoreTimeScale ? WaitSpec::Kind::RealtimeSeconds : WaitSpec::Kind::Seconds;
    // Dividing by a double keeps fractions: 250 ms becomes 0.25 seconds.
    return {MakeWait(kind, milliseconds / 1000.0), std::move(token)};
}

TaskWaitAwaiter Async::DelayFrame(int frames, CancellationToken token) {
    WaitSpec wait = MakeWait(WaitSpec::Kind::NextFrame);
    // Zero and negative counts become 1, which also keeps a negative value from wrapping to a huge
    // unsigned one.
    wait.frames = frames < 1 ? 1 : static_cast<uint64_t>(frames);
    return {std::move(wait), std::move(token)};
}

TaskWaitAwaiter Async::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    WaitSpec wait = MakeWait(WaitSpec::Kind::Until);
    wait.condition = std::move(condition);
    return {std::move(wait), std::move(token)};
}

TaskWaitAwaiter Async::WaitWhile(std::function<bool()> condition, CancellationToken token) {
    WaitSpec wait = MakeWait(WaitSpec::Kind::While);
    wait.condition = std::move(condition);
    return {std::move(wait), std::move(token)};
}

namespace detail {

void ReportDetachedTaskFailure(std::exception_ptr error) {
    try {
        // Rethrowing is the way to inspect an exception_ptr by type. The final catch-all matters
        // because a task's noexcept final suspension calls this, where an escaping exception would
        // terminate the program.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // Cancellation is how tasks are meant to end early.
    } catch (const std::exception& e) {
        Log::Error("Task failed: ", e.what());
    } catch (...) {
        Log::Error("Task failed with an unknown exception");
    }
}

}  // namespace detail
}  // namespace eng
