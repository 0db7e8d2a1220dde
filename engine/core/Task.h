#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/Wait.h"

namespace eng {

// Suspends the awaiting task until the scheduler finds its wait due, or its token cancelled, in
// which case the task resumes with OperationCanceledException.
struct TaskWaitAwaiter {
    WaitSpec spec;
    CancellationToken token;
    bool cancelled = false;  // set by the scheduler on resume: token cancelled or engine shutting down
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const {
        if (cancelled) throw OperationCanceledException();
    }
};

// Awaitables for tasks, by game time unless ignoreTimeScale.
// GCC 12 destroys some temporaries of a co_await expression twice: build a condition that
// captures anything with a destructor (a shared_ptr, a string) before the co_await, not inside.
struct Async {
    static TaskWaitAwaiter Delay(int milliseconds, bool ignoreTimeScale = false, CancellationToken token = {});
    static TaskWaitAwaiter DelayFrame(int frames, CancellationToken token = {});
    static TaskWaitAwaiter NextFrame(CancellationToken token = {}) { return DelayFrame(1, std::move(token)); }
    static TaskWaitAwaiter Yield(CancellationToken token = {}) { return DelayFrame(1, std::move(token)); }
    static TaskWaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});
    static TaskWaitAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});
};

namespace detail {

void ReportDetachedTaskFailure(std::exception_ptr error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            if (promise.detached) {
                if (promise.error) ReportDetachedTaskFailure(promise.error);
                handle.destroy();
                return std::noop_coroutine();
            }
            return promise.continuation ? promise.continuation : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
    T Take() {
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void Take() {
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
    }
};

}  // namespace detail

// An asynchronous task: starts running at once, may be awaited by another task, or dropped to run
// on by itself ("fire and forget"); a dropped task that fails logs an error, one that is
// cancelled ends quietly.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsCompleted() const { return !handle_ || handle_.done(); }
    void Forget() { Release(); }

    bool await_ready() const noexcept { return handle_.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) { handle_.promise().continuation = awaiting; }
    T await_resume() { return handle_.promise().Take(); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Release() {
        if (!handle_) return;
        if (handle_.done()) {
            if (handle_.promise().error) detail::ReportDetachedTaskFailure(handle_.promise().error);
            handle_.destroy();
        } else {
            handle_.promise().detached = true;
        }
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace eng
