/*
 * Checks how Entity takes damage: the health it ends with, the events it raises and their order,
 * and what its controller hears. The fixture spawns entities, hooks their events to one shared
 * journal of strings, and compares that journal after hits made through GetDmg with an attacker,
 * GetDmg with an amount, and GetDmgFrom. Later tests cover set-up, the target layer for each team
 * and clip lookup. A separate test outside the fixture resolves colliders to the entity that
 * should take the damage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/sandbox/GameController.h"
#include "tests/game/sandbox/SandboxTestKit.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Orvan::Kel::Monet::CharacterData;

namespace {

// The expected numbers below follow from these two records: the bot has 100 hit points, the player
// 200, and a bare contact hit from either costs 20. Entities hold the records by pointer.
struct EntityTest : ::testing::Test, SandboxFixture {
    CharacterData botData = MakeCharacter("Zombie", 100, 20);
    CharacterData playerData = MakeCharacter("Player", 200, 20);
    std::vector<std::string> journal;

    // Data and team are set inside the callback, before Build returns. The tests count on the
    // entity coming back at full health, which is why a first hit on the bot reports "was 100".
    Entity& Spawn(const std::string& name, CharacterData* data, bool withController = true) {
        GameObject& object = Build(name, [&](GameObject& root) {
            auto& entity = root.AddComponent<Entity>();
            entity.data = data;
            entity.teamName = TeamName::Enemy;
            if (withController) root.AddComponent<RecordingController>();
        });
        return *object.GetComponent<Entity>();
    }

    // The handler reads CurrentHP() while the event is being raised. The text after "was" is
    // therefore the old value, which pins down that Entity announces the new health before storing
    // it. The entity is captured by reference and must outlive its handlers.
    void Watch(Entity& entity, const std::string& who) {
        entity.onCurrentHPChange.Add([this, who, &entity](int value, int total) {
            journal.push_back(who + ".hp " + std::to_string(value) + "/" + std::to_string(total) + " was " +
                              std::to_string(entity.CurrentHP()));
        });
        // The attacker is dereferenced here, so onGetHit must not be raised with a null one.
        entity.onGetHit.Add([this, who](Entity* attacker) { journal.push_back(who + ".hit by " + attacker->name()); });
        entity.onAttack.Add([this, who](Entity* victim) { journal.push_back(who + ".attacked " + victim->name()); });
    }
};

TEST_F(EntityTest, ContactHitRaisesHealthThenAttackThenHitThenDeath) {
    Entity& bot = Spawn("Bot", &botData);
    Entity& player = Spawn("Player", &playerData);
    Watch(bot, "bot");
    Watch(player, "player");
    auto& controller = *bot.GetComponent<RecordingController>();

    // Set to exactly the player's damage of 20, so the hit lands on 0 and tests the boundary
    // between alive and dead.
    bot.currentHp = 20;
    bot.GetDmg(player);
    const std::vector<std::string> expected = {"bot.hp 0/100 was 20", "player.attacked Bot", "bot.hit by Player"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(bot.currentHp, 0) << "exactly the remaining hit points kill";
    EXPECT_EQ(controller.hits, 1) << "the controller hears contact hits";
    EXPECT_EQ(controller.deaths, 1);

    journal.clear();
    // Both forms of GetDmg are tried on the dead bot, and the death count must stay at one.
    bot.GetDmg(player);
    bot.GetDmg(10, &player);
    EXPECT_TRUE(journal.empty()) << "a dead entity ignores hits and raises nothing";
    EXPECT_EQ(controller.deaths, 1);
}

TEST_F(EntityTest, AmountHitSkipsOnGetHitAndOverkillStopsAtZero) {
    Entity& bot = Spawn("Bot", &botData);
    Entity& player = Spawn("Player", &playerData);
    Watch(bot, "bot");
    Watch(player, "player");
    // 130 against 100 hit points would leave -30, but both the event and the stored value stop at
    // 0.
    bot.GetDmg(130, &player);
    const std::vector<std::string> expected = {"bot.hp 0/100 was 100", "player.attacked Bot"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(bot.IsDead());
    EXPECT_FALSE(bot.gameObject().activeSelf()) << "the stand-in controller hides the body";
    // An amount hit tells the attacker through onAttack, yet neither onGetHit nor the controller's
    // hit count reacts. That is the difference from GetDmgFrom in the next test.
    EXPECT_EQ(bot.GetComponent<RecordingController>()->hits, 0);
}

// A shot or blast from afar tells the victim who it came from, as a blow does.
TEST_F(EntityTest, AHitFromAfarIsHeardLikeAContactHit) {
    Entity& bot = Spawn("Bot", &botData);
    Entity& player = Spawn("Player", &playerData);
    Watch(bot, "bot");
    Watch(player, "player");
    player.GetDmgFrom(30, &bot);
    const std::vector<std::string> expected = {"player.hp 170/200 was 200", "bot.attacked Player", "player.hit by Bot"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(player.GetComponent<RecordingController>()->hits, 1);
    // Only 170 hit points are left here, so this is overkill through the third way of dealing
    // damage.
    player.GetDmgFrom(500, &bot);
    EXPECT_EQ(player.currentHp, 0);
    EXPECT_EQ(player.GetComponent<RecordingController>()->deaths, 1);
}

TEST_F(EntityTest, TrapHitWithoutAttackerStillKills) {
    Entity& bot = Spawn("Bot", &botData);
    Watch(bot, "bot");
    // The first hit leaves 40 and the second stops at 0. With no attacker there is nobody to name,
    // so neither onAttack nor onGetHit adds an entry.
    bot.GetDmg(60, nullptr);
    bot.GetDmg(60, nullptr);
    EXPECT_EQ(bot.currentHp, 0);
    EXPECT_EQ(journal.size(), 2u) << "health changes only";
    EXPECT_EQ(bot.GetComponent<RecordingController>()->deaths, 1);
}

// Hit points stay within 0 and the maximum, and nothing hurts itself.
TEST_F(EntityTest, HealingStopsAtTheMaximumAndAHitOnItselfDoesNothing) {
    Entity& bot = Spawn("Bot", &botData);
    bot.GetDmg(30, nullptr);
    // A negative amount heals: 70 + 500 is cut back to the maximum of 100.
    bot.GetDmg(-500, nullptr);
    EXPECT_EQ(bot.currentHp, 100);
    // Watching starts only now, so the journal would hold nothing but the effects of the three
    // self-hits below.
    Watch(bot, "bot");
    bot.GetDmg(bot);
    bot.GetDmg(40, &bot);
    bot.GetDmgFrom(40, &bot);
    EXPECT_EQ(bot.currentHp, 100);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EntityTest, ContactDamageAddsAnEquippedMeleeWeapon) {
    struct Case {
        int meleeDamage;
        int expectedLoss;
    };
    // The loss is the attacker's own 20 plus the melee weapon's damage: 20 + 35 = 55 leaves the
    // victim 45. Each case spawns a new pair, so no damage carries over.
    for (const Case c : {Case{0, 20}, Case{35, 55}}) {
        Entity& victim = Spawn("Victim", &botData);
        Entity& player = Spawn("Player", &playerData);
        player.GetComponent<RecordingController>()->meleeDamage = c.meleeDamage;
        victim.GetDmg(player);
        EXPECT_EQ(victim.currentHp, 100 - c.expectedLoss);
    }
}

TEST_F(EntityTest, SetUpRestoresFullHealthAndRaisesTheMaximumTwice) {
    Entity& bot = Spawn("Bot", &botData);
    Watch(bot, "bot");
    // Starting below zero shows that SetUp writes full health whatever was there before, and that
    // the event gets the maximum as both value and total.
    bot.currentHp = -40;
    bot.SetUp();
    const std::vector<std::string> expected = {"bot.hp 100/100 was -40"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(bot.currentHp, 100);
    // From the second set-up on, the controller found at first enable is set up too.
    EXPECT_EQ(bot.GetComponent<RecordingController>()->setUps, 1);
}

TEST_F(EntityTest, WithoutDataStatsAreKeptAndWithoutControllerNothingFollowsDeath) {
    Entity& plain = Spawn("Plain", nullptr, false);
    // With no data record, SetUp has nothing to copy from, so these hand-set stats must survive
    // it.
    plain.characterStat = {50, 5};
    plain.currentHp = 50;
    plain.SetUp();
    EXPECT_EQ(plain.currentHp, 50);
    // Health reaches 0, but it is the controller that hides a dead body, so without one the object
    // stays active.
    plain.GetDmg(50, nullptr);
    EXPECT_EQ(plain.currentHp, 0);
    EXPECT_TRUE(plain.gameObject().activeSelf());
}

TEST_F(EntityTest, TeamDecidesTheTargetLayer) {
    GameController& game = *Build("Game", [](GameObject& r) {
                                r.AddComponent<GameController>().botTargetLayer = LayerMask::GetMask({10, 11});
                            }).GetComponent<GameController>();
    Entity& bot = Spawn("Bot", &botData);
    EXPECT_EQ(bot.TargetLayer(), game.botTargetLayer);
    // Layer 3 is not in the game's mask of 10 and 11, so a mask left alone can be told from one
    // read again from GameController.
    bot.targetLayer = LayerMask::GetMask({3});
    bot.ChangeTeamName(TeamName::None);
    EXPECT_EQ(bot.teamName, TeamName::None);
    EXPECT_EQ(bot.targetLayer, LayerMask::GetMask({3})) << "None leaves the mask as it was";
    bot.ChangeTeamName(TeamName::Allies);
    EXPECT_EQ(bot.targetLayer, game.botTargetLayer);
}

TEST_F(EntityTest, EmptyClipListPicksNoClip) {
    // With no clips in the record, the getters return null, which callers have to expect.
    EXPECT_EQ(botData.GetAttackClip(), nullptr);
    EXPECT_EQ(botData.GetPreAttackClip(), nullptr);
    EXPECT_EQ(botData.GetSpecialClip(), nullptr);
}

}  // namespace

namespace {

// The collider's rigid body decides: its object is searched for an Entity, and a collider without
// a body uses its own object.
TEST(EntityColliderTest, HitColliderResolvesThroughItsRigidBody) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    // A rig: the body and entity on the root, limb colliders on children; a loose box apart.
    GameObject& bot = Build("Bot", [](GameObject& root) {
        root.AddComponent<Entity>();
        root.AddComponent<Rigidbody>();
        GameObject& arm = GameObject::Create("Arm", &root.transform());
        arm.AddComponent<BoxCollider>();
        arm.AddComponent<Entity>();  // ignored: the body's object decides
    });
    // The entity sits on a sibling of the struck collider, so a search through the children would
    // wrongly find it.
    GameObject& prop = Build("Prop", [](GameObject& root) {
        root.AddComponent<Rigidbody>();
        GameObject::Create("Lid", &root.transform()).AddComponent<Entity>();
        GameObject::Create("Side", &root.transform()).AddComponent<BoxCollider>();
    });
    GameObject& wall = Build("Wall", [](GameObject& root) {
        root.AddComponent<BoxCollider>();
        root.AddComponent<Entity>();
    });
    engine.Frame(0.02f);

    const Collider& arm = *bot.transform().Find("Arm")->gameObject().GetComponent<Collider>();
    EXPECT_EQ(Entity::FromCollider(arm), bot.GetComponent<Entity>());
    const Collider& side = *prop.transform().Find("Side")->gameObject().GetComponent<Collider>();
    EXPECT_EQ(Entity::FromCollider(side), nullptr) << "the body's object has no entity: no damage";
    EXPECT_EQ(Entity::FromCollider(*wall.GetComponent<Collider>()), wall.GetComponent<Entity>());
}

}  // namespace
