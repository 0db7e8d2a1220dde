// Counts heap allocations in steady frames: animators must not allocate per frame.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

// Counts animation events without allocating, so the receiver adds nothing to the measured total.
class Counter : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent&) override { ++events; }
    int events = 0;
};

}  // namespace

TEST(AnimatorAllocations, SteadyFramesWithEventsAndCrossFadesDoNotAllocate) {
    // Walk loops and fires an event, and leaves when Jump is triggered; Jump returns by exit time.
    // The measured frames thus cover events, rotation and position tracks, and both kinds of
    // transition.
    constexpr const char* WALKER = R"({
      "name": "Walker",
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Jump", "type": "trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Walk", "length": 0.5, "loop": true, "events": [{"time": 0.5, "function": "Step"}],
         "tracks": [{"path": "Leg", "rotation": [[0, -30, 0, 0], [0.5, 30, 0, 0], [1, -30, 0, 0]]}],
         "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump"}], "duration": 0.2}]},
        {"name": "Jump", "length": 0.3, "tracks": [{"path": "Leg", "position": [[0, 0, 0, 0], [1, 0, 1, 0]]}],
         "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1, "duration": 0.1}]}]}]})";
    Engine engine;
    engine.AddSystem<AnimatorSystem>();
    GameObject& go = GameObject::Create("Rig");
    GameObject::Create("Leg", &go.transform());
    auto& counter = go.AddComponent<Counter>();
    auto& animator = go.AddComponent<Animator>(AnimatorController::Parse(WALKER, "walker.json"));
    engine.RunFrames(30, 0.02f);  // warm up: binding, capacities

    const long before = allocationCount.load();
    // If the counter were not hooked in, it would stay at zero and the difference below would pass
    // without proving anything.
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    for (int i = 0; i < 200; ++i) {
        // Triggers fall on frames 0, 40, 80, 120 and 160, cross-fades on 25, 75, 125 and 175, so
        // the two do not start in the same frame.
        if (i % 40 == 0) animator.SetTrigger("Jump");
        if (i % 50 == 25) animator.CrossFade("Walk", 0.3f);
        animator.SetFloat("Speed", 1.0f, 0.2f, 0.02f);
        engine.Frame(0.02f);
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
    // Shows that events really fired; an idle animator would also allocate nothing. The 230 frames
    // last 4.6 s, room for about nine 0.5 s walks, less the time spent in jumps.
    EXPECT_GT(counter.events, 5);
}
