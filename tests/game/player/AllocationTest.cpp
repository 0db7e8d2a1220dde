// Counts heap allocations in steady frames of the shipped player walking and looking by touch.
#include "tests/support/AllocationCounter.h"

#include "tests/game/player/PlayerFixture.h"

using namespace eng;

namespace {

struct PlayerAllocationTest : PlayerFixture {};

TEST_F(PlayerAllocationTest, WalkingAndLookingByTouchAllocatesNothing) {
    Load();
    const Vector2 stick{300, 120}, look{900, 400};
    Down(1, stick);
    Down(2, look);
    Frames(1);
    // The stick circles and the look finger sways, so every frame moves both.
    auto step = [&](int frame) {
        const float angle = static_cast<float>(frame) * 0.05f;
        Move(1, stick + Vector2{std::cos(angle), std::sin(angle) * 0.5f + 0.6f} * 80);
        Move(2, look + Vector2{std::sin(angle) * 120, std::cos(angle) * 20});
        Frames(1);
    };
    for (int frame = 0; frame < 240; ++frame) step(frame);  // warm up: capacities, first queries

    const long before = allocationCount.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    const Vector3 start = position();
    for (int frame = 240; frame < 840; ++frame) step(frame);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT((position() - start).magnitude(), 1.0f) << "it did walk";
}

}  // namespace
