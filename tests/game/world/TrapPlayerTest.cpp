/*
 * Drives a player, and in one test a spawned bot, into a laser, a speed ramp and a moving spike
 * block, then reads velocity, position and hit points frame by frame. Each test looks its trap up
 * in the loaded scene, sets the trap's public fields where it needs a fixed situation, and steps
 * the game with Frames. Effects that may fade are caught by sampling after every frame and keeping
 * a flag or a maximum. The last test reads the same traps through the automation query.
 */
#include "tests/game/player/PlayerFixture.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The player walking into the traps placed on the shipped map.
struct TrapPlayerTest : PlayerFixture {
    void SetUp() override { Load(); }

    // Expects exactly one Trap in the scene. A second one fails the test but lets it run on with
    // the first found; at least one must exist for front() to be valid.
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
        // Latched, because the walk towards +z may resume before the loop ends.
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
    // Stops on the first frame that costs hit points, so the distance taken below is the one at
    // the moment of contact.
    for (int i = 0; i < 120 && entity().CurrentHP() == full; ++i) Frames(1);
    ASSERT_EQ(entity().CurrentHP(), full - spike.dmg) << "one contact, one hit";
    const auto away = [&] { return Vector3::Distance(position(), block); };
    const float struck = away();
    // The peak is kept rather than the final distance, since the held stick can walk the player
    // back to the block.
    float farthest = struck;
    for (int i = 0; i < 30; ++i) {  // the stick still held towards the block
        Frames(1);
        farthest = std::max(farthest, away());
    }
    EXPECT_EQ(entity().CurrentHP(), full - spike.dmg) << "the touches of the same contact cost nothing more";
    EXPECT_GT(farthest - struck, 2) << "thrown clear";
}

// The bot stands where the block's trigger reaches at the block's stop but the block does not,
// so only the trap's own push can move it.
TEST_F(TrapPlayerTest, TheSpikeBlockReachingABotCostsItOneHitAndThrowsItClear) {
    SpikeTrap& spike = Find<SpikeTrap>();
    Transform& block = *spike.spikeTrans;
    // Copied before the zeros overwrite it, so the block can be set moving again later.
    const std::vector<float> speeds = spike.speeds;
    spike.speeds.assign(speeds.size(), 0);  // held at its first point, then sent to the second
    spike.pointIndex = 0;
    block.SetLocalPosition(spike.points[0]);
    const Vector3 from = block.position();
    // The points are local to the block's parent, so the stop is converted to world space.
    const Vector3 to = block.parent()->TransformPoint(spike.points[1]);
    GameController& game = *GameController::instance;
    game.OnSelectedType(TypeObject::Enemies);
    game.OnSelectedItem("Zombie");
    const Vector3 along = (to - from).normalized();
    // With a stop at (0, 1, 5) and travel along +z, this gives (0, 0, 6.25): 1.25 m beyond the
    // stop, at ground height.
    game.Spawn(to + along * 1.25f - Vector3{0, to.y, 0});
    Frames(30);
    Entity& bot = *ObjectorPooling::instance->pools[TypeObject::Enemies]["Zombie"].back()->GetComponent<Entity>();
    const int full = bot.CurrentHP();
    const Vector3 stood = bot.transform().position();
    spike.speeds = speeds;
    spike.pointIndex = 1;
    Frames(120);
    EXPECT_EQ(bot.CurrentHP(), full - spike.dmg) << "one entry, one hit";
    // Only movement along the block's travel counts; a sideways shove adds nothing to the dot
    // product.
    EXPECT_GT(Vector3::Dot(bot.transform().position() - stood, along), 1.5f) << "thrown on ahead of the block";
}

TEST_F(TrapPlayerTest, QueryTrapsListsTheMapsTraps) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("traps", {}, out), "");
    // Fatal on a mismatch, so the indexing below stays within the list.
    ASSERT_EQ(out["traps"].size(), 3u);
    EXPECT_EQ(out["traps"][0]["kind"], "Laser");
    EXPECT_EQ(out["traps"][2]["kind"], "Spike");
    EXPECT_EQ(out["traps"][2]["dmg"], 20);
}
