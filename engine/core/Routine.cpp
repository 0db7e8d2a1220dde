/*
 * Turns what a routine awaits into a WaitSpec, which the awaiter stores in the promise on
 * suspension, and logs exceptions that escape a routine's body.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so the handlers can tell its type. As neither handler
        // throws it on, the coroutine goes to its final suspend point.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine failed: ", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    WaitSpec spec = MakeWait(WaitSpec::Kind::Until);
    spec.condition = std::move(w.condition);
    return {this, std::move(spec)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    WaitSpec spec = MakeWait(WaitSpec::Kind::While);
    spec.condition = std::move(w.condition);
    return {this, std::move(spec)};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle running) {
    WaitSpec spec = MakeWait(WaitSpec::Kind::Routine);
    spec.routine = running.id;
    // A routine that is no longer running makes the awaiter ready, so the caller continues without
    // suspending.
    const bool ended = !Engine::Current().scheduler().IsRunning(running.id);
    return {this, std::move(spec), ended};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
    // The child goes to the scheduler before the parent suspends. An id of 0 leaves nothing to
    // wait for, so the parent carries straight on.
    const uint64_t id = Engine::Current().scheduler().StartChild(std::move(child));
    WaitSpec spec = MakeWait(WaitSpec::Kind::Routine);
    spec.routine = id;
    return {this, std::move(spec), id == 0};
}

}  // namespace eng
