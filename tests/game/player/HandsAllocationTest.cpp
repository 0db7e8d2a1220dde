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

// The saber's blade, glow and trail are fed every frame and the beam casts every frame: neither
// may cost a heap allocation once warm.
TEST_F(HandsAllocationTest, SwingingTheSaberAndHoldingTheBeamAllocateNothing) {
    Load();
    for (const char* title : {"Light Saber", "Electric Gun"}) {
        Inventory& inventory = *player().inventory;
        int index = -1;
        for (int i = 0; i < inventory.Count(); ++i)
            if (inventory.GetWeapon(i)->weaponData->title == title) index = i;
        ASSERT_GE(index, 0) << title;
        player().Equip(index);
        Frames(60);
        Weapon& weapon = *player().equippedWeapon;
        weapon.remainingAmmunition = 1000;
        // Fire held: the saber swings again as each swing allows, the beam stays on.
        player().Fire(InputActionPhase::Started);
        auto step = [&] {
            if (weapon.CurrentMech() != GunMech::Auto) player().Fire(InputActionPhase::Performed);
            if (!weapon.HasAmmounition()) weapon.FillAmmunition(1000);
            Frames(1);
        };
        for (int frame = 0; frame < 300; ++frame) step();
        const long before = allocationCount.load();
        const int attacks = player().shotsFired;
        for (int frame = 0; frame < 300; ++frame) step();
        EXPECT_EQ(allocationCount.load() - before, 0) << title;
        EXPECT_GT(player().shotsFired, attacks + 5) << title << " kept attacking";
        player().Fire(InputActionPhase::Canceled);
    }
}

}  // namespace
