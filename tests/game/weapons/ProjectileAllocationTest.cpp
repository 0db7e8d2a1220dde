// Counts every heap allocation: an executable of its own.
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include "content/audio/EffectTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/sandbox/EffectPooling.h"
#include "tests/game/weapons/ProjectileRange.h"

namespace {

// With the shipped impact effects and their sounds, on the null audio device.
struct ProjectileAllocationTest : ::testing::Test, ProjectileRange {
    ProjectileAllocationTest() {
        engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});
        engine.AddSystem<eng::RenderSystem>(eng::RenderOptions{.headless = true});  // particles run out
        RegisterEffectTemplates();
        eng::Template("Effects", [](eng::GameObject& root) { AddEffectTemplates(root.AddComponent<EffectPooling>()); }).Instantiate();
        bulletData.impactFxId = 3;
        rocketData.impactFxId = 0;
    }

    // Rounds into the target and out into the open, then steps until every round is back.
    void Volley() {
        for (int i = 0; i < 10; ++i) {
            Fire(BULLET, {0, 1, 0}, {0, 0, 200});
            Fire(BULLET, {0, 1, 0}, {0, 40, 200});
            Fire(ROCKET, {0, 1, 0}, {0, 0, 100});
            Step();
        }
        Step(120);
    }
};

}  // namespace

TEST_F(ProjectileAllocationTest, ShotsFromWarmPoolsAllocateNothing) {
    Orvan::Kel::FPS::Entity& target = Target({0, 1, 30}, {4, 4, 1});
    target.currentHp = 1000000;
    for (int warmUp = 0; warmUp < 2; ++warmUp) Volley();  // pools and engine lists grow to what a volley needs
    const long before = allocationCount.load();
    Volley();
    EXPECT_EQ(allocationCount.load() - before, 0);
}
