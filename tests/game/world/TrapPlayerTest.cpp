#include "tests/game/player/PlayerFixture.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "game/characters/Entity.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The player walking into the traps placed on the shipped map.
struct TrapPlayerTest : PlayerFixture {
    void SetUp() override { Load(); }

    template <class Trap>
    Trap& Find() {
        std::vector<Trap*> traps;
        FindObjectsOfType(traps);
        EXPECT_EQ(traps.size(), 1u);
        return *traps.front();
    }
    Entity& entity() { return *player().GetComponent<Entity>(); }
};

}  // namespace

TEST_F(TrapPlayerTest, TheLaserThrowsThePlayerBackEvenWhenItIgnoresBodies) {
    LaserTrap& laser = Find<LaserTrap>();
    laser.isDeactive = true;
    const Vector3 gate = laser.transform().position();
    WalkTowards(gate, 4);
    bool thrown = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        thrown = thrown || movement().velocity.z < 0;
        ASSERT_LT(position().z, gate.z) << "never through the gate";
    }
    EXPECT_TRUE(thrown) << "pushed back the way it came";
}

TEST_F(TrapPlayerTest, TheSpeedRampSpeedsThePlayerUpAlongItsWay) {
    SpeedRamp& ramp = Find<SpeedRamp>();
    WalkTowards(ramp.transform().position(), 6);
    float fastest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        fastest = std::max(fastest, movement().velocity.z);
    }
    EXPECT_GT(fastest, 9) << "beyond the 7.5 m/s sprint";
}

TEST_F(TrapPlayerTest, WalkingIntoTheSpikeBlockCostsOneHitAndThrowsThePlayerClear) {
    SpikeTrap& spike = Find<SpikeTrap>();
    spike.speeds.assign(spike.points.size(), 0);  // held where it stands
    const int full = entity().CurrentHP();
    const Vector3 block = spike.transform().position();
    WalkTowards(block, 4);
    for (int i = 0; i < 120 && entity().CurrentHP() == full; ++i) Frames(1);
    ASSERT_EQ(entity().CurrentHP(), full - spike.dmg) << "one contact, one hit";
    const auto away = [&] { return Vector3::Distance(position(), block); };
    const float struck = away();
    float farthest = struck;
    for (int i = 0; i < 30; ++i) {  // the stick still held towards the block
        Frames(1);
        farthest = std::max(farthest, away());
    }
    EXPECT_EQ(entity().CurrentHP(), full - spike.dmg) << "the touches of the same contact cost nothing more";
    EXPECT_GT(farthest - struck, 2) << "thrown clear";
}

TEST_F(TrapPlayerTest, QueryTrapsListsTheMapsTraps) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("traps", {}, out), "");
    ASSERT_EQ(out["traps"].size(), 3u);
    EXPECT_EQ(out["traps"][0]["kind"], "Laser");
    EXPECT_EQ(out["traps"][2]["kind"], "Spike");
    EXPECT_EQ(out["traps"][2]["dmg"], 20);
}
