#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace eng {

class Component;
struct Clock;

// Resumes suspended routines and tasks when their waits come due, and runs delayed invokes.
// Internal to the engine; components use StartCoroutine / Invoke, tasks co_await Async waits.
class Scheduler {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A routine of its own: it ends only with its owner or when stopped, even when started from
    // inside another routine (a callback run by one component's routine may start another's).
    RoutineHandle Start(Component& owner, Routine routine);
    // A nested routine awaited by the running one: same owner, stopped with its parent. Returns 0
    // if it already ended.
    uint64_t StartChild(Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(uint64_t id) const;
    size_t routineCount() const { return routines_.size(); }

    void Invoke(Component& owner, std::function<void()> action, float delaySeconds);
    void CancelInvokes(const Component& owner);
    bool HasInvokes(const Component& owner) const;

    void AddTaskWait(std::coroutine_handle<> task, TaskWaitAwaiter& awaiter);
    size_t pendingTaskCount() const { return taskWaits_.size(); }

    void Tick(Phase phase);

    // Ends everything at shutdown: routines are dropped, waiting tasks resume cancelled.
    void Shutdown();

private:
    struct RoutineEntry {
        uint64_t id;
        uint64_t parent;  // the routine awaiting this nested one; 0 for a routine of its own
        Routine::Handle handle;
        Component* owner;
        ObjectHandle ownerHandle;
        bool running = false;
        bool stopped = false;
    };
    struct TaskWait {
        std::coroutine_handle<> handle;
        TaskWaitAwaiter* awaiter;  // lives in the suspended task's frame
    };
    struct Invocation {
        Ref<Component> owner;
        const Component* ownerKey;
        double due;
        std::function<void()> action;
    };

    uint64_t Launch(Component& owner, Routine routine, uint64_t parent);
    bool IsDue(const WaitSpec& wait, Phase phase) const;
    // Runs the routine at `index` until it suspends; false once it has ended.
    void Resume(size_t index);
    void MarkStopped(uint64_t id);
    void Prune();

    const Clock& clock_;
    std::vector<RoutineEntry> routines_;
    std::vector<TaskWait> taskWaits_;
    std::vector<Invocation> invocations_;
    uint64_t nextId_ = 1;
    uint64_t runningId_ = 0;
};

}  // namespace eng
