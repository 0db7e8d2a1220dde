// Counts heap allocations in steady frames of the shipped player firing its rifle and reloading
// it, over and over, with the arms' animator, the IK and the weapon bar all running.
#include "tests/support/AllocationCounter.h"

#include "tests/game/player/PlayerFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// With the renderer and the audio (headless), so impacts' particles run out and their sounds
// play as in the game.
struct HandsAllocationTest : PlayerFixture {
    HandsAllocationTest() {
        engine.AddSystem<AudioSystem>(AudioOptions{true});
        engine.AddSystem<RenderSystem>(RenderOptions{.headless = true});
    }
};

TEST_F(HandsAllocationTest, FiringAndReloadingAllocateNothing) {
    Load();
    player().Equip(1);  // the automatic rifle
    Frames(60);
    ASSERT_EQ(player().inventory->EquippedIndex(), 1);
    Weapon& rifle = *player().equippedWeapon;
    int shots = 0, reloads = 0;
    // Held fire empties the magazine, a reload fills it; the reserve is topped up so it never ends.
    auto step = [&] {
        if (rifle.CurrentAmmunition() > 0 && !player().reloading) {
            if (!player().holdingButtonFire) player().Fire(InputActionPhase::Started);
        } else if (player().holdingButtonFire) {
            player().Fire(InputActionPhase::Canceled);
            rifle.remainingAmmunition = 90;
            player().Reload();
            ++reloads;
        }
        const int before = rifle.CurrentAmmunition();
        Frames(1);
        shots += before > rifle.CurrentAmmunition() ? 1 : 0;
    };
    // Warm up: the pool's rounds and capacities. The recoil lifts the view through a magazine, so
    // rounds fly farther and longer late in it, and every pooled one must have done so once.
    for (int frame = 0; frame < 1200; ++frame) step();

    const long before = allocationCount.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    shots = reloads = 0;
    for (int frame = 0; frame < 900; ++frame) step();
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(shots, 60) << "it did fire";
    EXPECT_GE(reloads, 2) << "and reload";
}

}  // namespace
