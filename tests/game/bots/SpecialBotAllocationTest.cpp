// Counts every heap allocation: an executable of its own.
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include "game/bots/ToiletBots.h"
#include "tests/game/bots/SpecialBotWorld.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

struct SpecialBotAllocationTest : ::testing::Test, SpecialBotWorld {
    BotActionHolderSO none;
};

}  // namespace

// From warm pools the lasers and the volley, their flight and their hits allocate nothing.
TEST_F(SpecialBotAllocationTest, ShotsAndVolleysFromWarmPoolsAllocateNothing) {
    auto& laser = MakeBot<ToiletLaserController>("Laser Toilet", TeamName::Enemy, {-3, 0, 0}, &none);
    auto& crab = MakeBot<ToiletCrabController>("Crab Toilet", TeamName::Enemy, {3, 0, 0}, &none);
    Entity& victim = *MakeBot("Victim", TeamName::Allies, {0, 0, 10}, nullptr, 1000000).entity;
    Transform& eye = GameObject::Create("Eye", &laser.transform()).transform();
    eye.SetLocalPosition({0, 1.2f, 0.5f});
    laser.laserTrans = &eye;
    for (float side : {-1.0f, 1.0f}) {
        Transform& claw = GameObject::Create("Claw", &crab.transform()).transform();
        claw.SetLocalPosition({side * 0.6f, 0.8f, 0.5f});
        crab.laserTrans.emplace_back(&claw);
    }
    // Frozen, the shooters neither search nor walk: only the shots are counted.
    for (BotController* shooter : {static_cast<BotController*>(&laser), static_cast<BotController*>(&crab)}) {
        shooter->target = &victim;
        shooter->Freeze();
    }
    const auto round = [&] {
        for (int shot = 0; shot < 4; ++shot) {
            laser.AnimationAttack();
            crab.AnimationSpecial();
            Play(0.1f);
        }
        Play(1);  // every shot has landed
    };
    for (int warmUp = 0; warmUp < 2; ++warmUp) round();
    const int hp = victim.currentHp;
    const long before = allocationCount.load();
    round();
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_EQ(victim.currentHp, hp - 12 * 12) << "every shot of the round hit";
}
