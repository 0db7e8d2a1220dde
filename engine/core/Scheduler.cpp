/*
 * Drives suspended coroutines and delayed calls from three lists: routines tied to components,
 * waits of tasks, and invokes. Launching runs a routine at once up to its first suspension; from
 * then on Tick asks IsDue about its wait and resumes it when due. Stopping marks an entry and
 * frees its frame unless it is executing, but the entry stays listed until Prune ends the tick, so
 * indices hold while bodies start or stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

Scheduler::~Scheduler() { Shutdown(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) { return {Launch(owner, std::move(routine), 0)}; }

uint64_t Scheduler::StartChild(Routine routine) {
    auto parent = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == runningId_; });
    // Ids start at 1, so outside any routine the 0 in runningId_ matches nothing and the child is
    // not started.
    if (parent == routines_.end()) return 0;
    return Launch(*parent->owner, std::move(routine), parent->id);
}

uint64_t Scheduler::Launch(Component& owner, Routine routine, uint64_t parent) {
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: '", owner.name(), "' is inactive");
        return 0;
    }
    const uint64_t id = nextId_++;
    routines_.push_back({id, parent, routine.Release(), &owner, owner.handle()});
    Resume(routines_.size() - 1);
    // The body may have finished or been stopped during that first run, in which case the caller
    // gets 0.
    return IsRunning(id) ? id : 0;
}

void Scheduler::Resume(size_t index) {
    RoutineEntry& entry = routines_[index];
    const uint64_t id = entry.id;
    // Launches nest, so the outer id is restored afterwards and StartChild again finds the right
    // parent.
    const uint64_t outer = std::exchange(runningId_, id);
    entry.running = true;
    Routine::Handle handle = entry.handle;
    handle.resume();
    runningId_ = outer;
    // The vector may have grown while the body ran.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == id; });
    it->running = false;
    if (handle.done()) it->stopped = true;
    // A routine stopped from within its own body was only marked, since an executing frame cannot
    // be destroyed; its frame is freed here once control is back.
    if (it->stopped) {
        handle.destroy();
        it->handle = {};
        MarkStopped(id);
    }
}

void Scheduler::MarkStopped(uint64_t id) {
    // Children die with their parent.
    for (auto& r : routines_)
        if (r.parent == id && !r.stopped) {
            r.stopped = true;
            if (!r.running && r.handle) {
                r.handle.destroy();
                r.handle = {};
            }
            MarkStopped(r.id);
        }
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id && !r.stopped) {
            r.stopped = true;
            if (!r.running) {
                r.handle.destroy();
                r.handle = {};
            }
            MarkStopped(r.id);
        }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner && !r.stopped) Stop({r.id});
}

bool Scheduler::IsRunning(uint64_t id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == id && !r.stopped; });
}

void Scheduler::Invoke(Component& owner, std::function<void()> action, float delaySeconds) {
    invocations_.push_back({owner, &owner, clock_.time + delaySeconds, std::move(action)});
}

void Scheduler::CancelInvokes(const Component& owner) {
    std::erase_if(invocations_, [&](auto& i) { return i.ownerKey == &owner; });
}

bool Scheduler::HasInvokes(const Component& owner) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](auto& i) { return i.ownerKey == &owner; });
}

void Scheduler::AddTaskWait(std::coroutine_handle<> task, TaskWaitAwaiter& awaiter) {
    taskWaits_.push_back({task, &awaiter});
}

bool Scheduler::IsDue(const WaitSpec& wait, Phase phase) const {
    using Kind = WaitSpec::Kind;
    if (wait.kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (wait.kind == Kind::FixedStep) return phase == Phase::FixedStep;
    // Conditions are not even evaluated before firstFrame, and a wait of zero seconds still lasts
    // until then.
    if (phase != Phase::Update || clock_.frameCount < wait.firstFrame) return false;
    switch (wait.kind) {
        case Kind::Seconds: return clock_.time >= wait.until;
        case Kind::RealtimeSeconds: return clock_.unscaledTime >= wait.until;
        case Kind::Until: return wait.condition();
        case Kind::While: return !wait.condition();
        // Begun during frame 10, firstFrame is 11: with frames 1 it is due in frame 11, with
        // frames 3 in frame 13.
        case Kind::NextFrame: return clock_.frameCount + 1 >= wait.firstFrame + wait.frames;
        // An id of 0 or one already pruned counts as ended, so the parent goes on.
        case Kind::Routine: return !IsRunning(wait.routine);
        default: return false;
    }
}

void Scheduler::Tick(Phase phase) {
    // Only what was waiting when the tick began: a routine resumed here waits for a later tick.
    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || r.running) continue;
        // The frame is destroyed without resuming, so the body never runs on with a dead owner.
        if (!r.ownerHandle.IsAlive()) {
            Stop({r.id});
            continue;
        }
        if (IsDue(r.handle.promise().wait, phase)) Resume(i);
    }

    const size_t waitCount = taskWaits_.size();
    for (size_t i = 0; i < waitCount; ++i) {
        TaskWait& w = taskWaits_[i];
        if (!w.handle) continue;
        // Checked in every phase, so a cancelled wait need not reach its own phase or time.
        w.awaiter->cancelled = w.awaiter->token.IsCancellationRequested();
        if (!w.awaiter->cancelled && !IsDue(w.awaiter->spec, phase)) continue;
        // The handle is emptied first because the resumed task may add a wait and reallocate the
        // list, leaving w dangling; the empty handle also marks the entry for removal.
        std::exchange(w.handle, {}).resume();
    }
    std::erase_if(taskWaits_, [](auto& w) { return !w.handle; });

    if (phase == Phase::Update) {
        for (size_t i = 0; i < invocations_.size(); ++i) {
            if (invocations_[i].due > clock_.time) continue;
            Invocation call = std::move(invocations_[i]);
            // Erased before the call so the action can add or cancel invokes. At i = 0 the
            // decrement wraps and the loop's increment brings it back to 0.
            invocations_.erase(invocations_.begin() + static_cast<std::ptrdiff_t>(i--));
            if (call.owner) call.action();
        }
    }
    Prune();
}

void Scheduler::Prune() {
    // Running entries stay, as Resume looks its entry up again after the body returns.
    std::erase_if(routines_, [](auto& r) { return r.stopped && !r.running; });
}

void Scheduler::Shutdown() {
    for (auto& r : routines_)
        if (r.handle && !r.running) r.handle.destroy();
    routines_.clear();
    invocations_.clear();
    // A cancelled wait unwinds its task through its awaiting parents; their handlers may wait
    // again, so repeat a few rounds before giving up on the stragglers.
    for (int round = 0; round < 8 && !taskWaits_.empty(); ++round) {
        std::vector<TaskWait> waits;
        // Swapped out so that waits added by resumed tasks collect in the emptied list for the
        // next round.
        waits.swap(taskWaits_);
        for (auto& w : waits) {
            w.awaiter->cancelled = true;
            std::exchange(w.handle, {}).resume();
        }
    }
    for (auto& w : taskWaits_)
        if (w.handle) w.handle.destroy();
    taskWaits_.clear();
}

}  // namespace eng
