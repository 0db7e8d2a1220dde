/*
 * Walks the player into a laser, a speed ramp and a spike block on the loaded map, then queries
 * the same traps through the automation command. SetUp loads the map before a test looks up its
 * trap. The tests steer the player, step frames and read the result from its position, velocity or
 * hit points.
 */
#include "tests/game/player/PlayerFixture.h"

#include <vector>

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
    // The walk goes towards +z, so a negative z velocity means thrown back. The flag latches
    // because later frames may show forward motion again.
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

TEST_F(TrapPlayerTest, WalkingIntoTheSpikeBlockHurtsOnEveryContact) {
    SpikeTrap& spike = Find<SpikeTrap>();
    // One zero per point keeps both lists the same length.
    spike.speeds.assign(spike.points.size(), 0);  // held where it stands
    const int full = entity().CurrentHP();
    WalkTowards(spike.transform().position(), 4);
    Frames(60);
    const int lost = full - entity().CurrentHP();
    EXPECT_GE(lost, 2 * spike.dmg) << "more than one contact, each for the full damage";
    // With a damage of 20, losing 40 or 60 passes, while 50 would reveal a partial hit.
    EXPECT_EQ(lost % spike.dmg, 0);
}

TEST_F(TrapPlayerTest, QueryTrapsListsTheMapsTraps) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("traps", {}, out), "");
    ASSERT_EQ(out["traps"].size(), 3u);
    EXPECT_EQ(out["traps"][0]["kind"], "Laser");
    EXPECT_EQ(out["traps"][2]["kind"], "Spike");
    EXPECT_EQ(out["traps"][2]["dmg"], 20);
}
