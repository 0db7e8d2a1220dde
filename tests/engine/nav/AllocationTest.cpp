// Counts heap allocations in steady frames: agents walking and replanning must not allocate.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include "engine/core/Core.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "tests/engine/nav/NavTestGeometry.h"

using namespace eng;

TEST(NavAllocations, AgentsWalkingAndReplanningRoundABlockDoNotAllocate) {
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, 10, 10);
    geometry.AddBox({-6, 0, -4}, {6, 2, 6});
    Engine engine;
    NavSystem& system = engine.AddSystem<NavSystem>();
    ASSERT_TRUE(system.Build(geometry.vertices, geometry.indices));

    NavAgent* agents[4];
    for (int i = 0; i < 4; ++i) {
        GameObject& go = GameObject::Create("Agent");
        go.transform().SetPosition({-8, 0, -8 + 4.0f * static_cast<float>(i)});
        agents[i] = &go.AddComponent<NavAgent>();
        agents[i]->repathInterval = 0.1f;
    }
    // Back and forth across the block, so the paths change length and side.
    auto step = [&](int frame) {
        if (frame % 150 == 0)
            for (int i = 0; i < 4; ++i) agents[i]->SetDestination({(frame / 150) % 2 ? -8.0f : 8.0f, 0, 8 - 5.0f * static_cast<float>(i)});
        engine.Frame(0.02f);
    };
    for (int frame = 0; frame < 600; ++frame) step(frame);  // warm up: path and search capacities

    const long before = allocationCount.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    for (int frame = 600; frame < 1200; ++frame) step(frame);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_TRUE(agents[0]->hasPath());
}
