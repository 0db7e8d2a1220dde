// Its own executable: it replaces the global operator new to count allocations.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Core.h"
#include "engine/services/TweenSystem.h"

namespace eng {
namespace {

// Restarts itself on completion, so steady frames also finish and start tweens.
struct Relay {
    TweenSystem& tweens;
    float sum = 0;
    int runs = 0;
    void Start() {
        ++runs;
        tweens.Float(0, 1, 0.1f, [this](float v) { sum += v; }).OnComplete([this] { Start(); });
    }
};

TEST(TweenAllocations, SteadyFramesAllocateNothing) {
    Engine engine;
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    GameObject& target = GameObject::Create("Target");
    Relay relay{tweens};
    for (int i = 0; i < 100; ++i) {
        tweens.Float(0, 1, 0.5f, [&relay](float v) { relay.sum += v; }).SetLoops(-1, LoopType::Yoyo);
        tweens.Scale(target.transform(), {2, 2, 2}, 0.3f).SetLoops(-1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    }
    relay.Start();
    engine.RunFrames(30, 0.02f);

    const size_t before = allocationCount.load();
    const int runsBefore = relay.runs;
    engine.RunFrames(100, 0.02f);
    EXPECT_EQ(allocationCount.load() - before, 0u);
    EXPECT_EQ(relay.runs - runsBefore, 20);
    EXPECT_EQ(tweens.activeCount(), 201);
}

}  // namespace
}  // namespace eng
