#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Wait.h"

namespace eng {

class Routine;

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a C++20 coroutine started on a component with StartCoroutine, owned by that
// component alone. It may co_await WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
// WaitForNextFrame, WaitForEndOfFrame, WaitForFixedUpdate, another Routine (run as a child, same
// owner, stopped with it) or the RoutineHandle of one already running.
class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        uint64_t childToStart = 0;  // set while awaiting a nested routine

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            WaitSpec spec;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(spec); }
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(WaitForSeconds w) { return {this, MakeWait(WaitSpec::Kind::Seconds, w.seconds)}; }
        Awaiter await_transform(WaitForSecondsRealtime w) {
            return {this, MakeWait(WaitSpec::Kind::RealtimeSeconds, w.seconds)};
        }
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(WaitForNextFrame) { return {this, MakeWait(WaitSpec::Kind::NextFrame)}; }
        Awaiter await_transform(WaitForEndOfFrame) { return {this, MakeWait(WaitSpec::Kind::EndOfFrame)}; }
        Awaiter await_transform(WaitForFixedUpdate) { return {this, MakeWait(WaitSpec::Kind::FixedStep)}; }
        Awaiter await_transform(RoutineHandle running);
        Awaiter await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace eng
