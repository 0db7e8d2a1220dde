/*
 * Drives bots through small simulated worlds and checks how they pick targets, walk, bite, die,
 * return to their pool and share out paths. A test places bodies, sets the player's isReady to
 * wake the bots, then steps time with Play or RunUntil and reads state, target and health.
 * RunUntil stops as soon as its condition holds, so the checks after it see the bots at that
 * moment. The last tests watch the penalties that planned paths leave on the navigation mesh,
 * first through walking bots and then by calling the fade directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/NavMesh.h"
#include "game/bots/PathPenalties.h"
#include "game/sandbox/ObjectorPooling.h"
#include "tests/game/bots/BotWorld.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// One punch: "Attack 1" or "Attack 2", the test animator has the first only, so a bite it is.
struct Actions {
    BotActionSO bite;
    BotActionHolderSO holder;
    Actions() {
        bite.actionName = "Bite";
        bite.range = 1.5f;
        bite.cdTime = 1;
        // The holder is given the address of this struct's own bite, so the two have to stay
        // together for as long as a bot uses the holder.
        holder.actions.emplace_back(&bite);
    }
};

struct BotControllerTest : ::testing::Test, BotWorld {
    Actions actions;
};

TEST_F(BotControllerTest, IdleUntilTheLoudShotThenTheNearestLivingEnemy) {
    BotController& ally = MakeBot("Ally", TeamName::Allies, {0, 0, 0}, &actions.holder);
    Entity& near = *MakeBot("Near", TeamName::Enemy, {5, 0, 0}, &actions.holder).entity;
    Entity& far = *MakeBot("Far", TeamName::Enemy, {0, 0, 8}, &actions.holder).entity;
    // Both of these stand closer than Near, at 2 m and 1.5 m against 5 m, so a choice by distance
    // alone would pick one of them.
    MakeBody("Empty Car", TeamName::None, {2, 0, 0});
    MakeBody("Friend", TeamName::Allies, {0, 0, 1.5f});

    // Three seconds is longer than the 2.1 s allowed below for a target to appear, so a missing
    // target here is not just a search that has yet to come round.
    Play(3);
    EXPECT_EQ(ally.State(), BotState::Idle);
    EXPECT_FALSE(ally.target);
    EXPECT_LT((ally.transform().position() - Vector3::zero).magnitude(), 0.05f) << "an idle bot stands";

    player->isReady = true;
    ASSERT_TRUE(RunUntil(2.1f, [&] { return ally.target.get() != nullptr; }));
    EXPECT_EQ(ally.target.get(), &near) << "the nearest of another team, never None or a friend";
    EXPECT_EQ(ally.State(), BotState::Chasing);

    near.GetDmg(1000, nullptr);
    // The wait ends on any change, a null target included, so the next check also demands that the
    // bot goes from the dead one straight to Far.
    ASSERT_TRUE(RunUntil(2.1f, [&] { return ally.target.get() != &near; }));
    EXPECT_EQ(ally.target.get(), &far) << "a dead one is dropped at the next search";
}

TEST_F(BotControllerTest, AClearedTargetStopsTheWalk) {
    BotController& ally = MakeBot("Ally", TeamName::Allies, {0, 0, 0}, &actions.holder);
    BotController& enemy = MakeBot("Enemy", TeamName::Enemy, {20, 0, 0}, &actions.holder, 100, 20, 0.01f);
    player->isReady = true;
    Play(1);
    ASSERT_EQ(ally.target.get(), enemy.entity.get());
    const float walked = ally.transform().position().x;
    EXPECT_GT(walked, 1) << "it walks to its target";

    player->SetUp();  // a respawn: not ready until the next loud shot
    ASSERT_TRUE(RunUntil(2.1f, [&] { return !ally.target; }));
    const Vector3 clearedAt = ally.transform().position();
    Play(1);
    const Vector3 stoppedAt = ally.transform().position();
    EXPECT_LT((stoppedAt - clearedAt).magnitude(), 1.5f) << "it brakes";
    // Stopping is judged in two parts: one second to brake, within 1.5 m, then two seconds in
    // which it may drift less than 5 cm. The enemy started 20 m away, so a bot still heading there
    // would show up in the second part.
    Play(2);
    EXPECT_LT((ally.transform().position() - stoppedAt).magnitude(), 0.05f)
        << "with no target it stands instead of walking on to the last destination";
    EXPECT_EQ(ally.State(), BotState::Idle);
}

TEST_F(BotControllerTest, AttackDealsItsDamageOnTheBlowAndHoldsForTheCoolDown) {
    BotController& biter = MakeBot("Biter", TeamName::Enemy, {0, 0, 0}, &actions.holder, 100, 15);
    BotController& victim = MakeBot("Victim", TeamName::Allies, {1.2f, 0, 0}, nullptr, 100, 0, 0.01f);
    player->isReady = true;
    ASSERT_TRUE(RunUntil(1, [&] { return biter.State() == BotState::Attacking; }));
    EXPECT_EQ(victim.entity->currentHp, 100) << "no damage before the blow's frame";
    ASSERT_TRUE(RunUntil(1, [&] { return victim.entity->currentHp < 100; }));
    // The biter was made with 15 damage and the victim with 100 health, so exactly one blow has
    // landed.
    EXPECT_EQ(victim.entity->currentHp, 85);
    ASSERT_TRUE(RunUntil(1, [&] { return biter.State() != BotState::Attacking; })) << "the end event ends the action";
    // The bite's cdTime is 1, so 0.6 s after the action's end a second blow would be too early.
    // The wait that follows allows another 1.5 s for it to land.
    Play(0.6f);
    EXPECT_EQ(victim.entity->currentHp, 85) << "the bite cools down for a second";
    ASSERT_TRUE(RunUntil(1.5f, [&] { return victim.entity->currentHp < 85; }));
}

// The bite reaches 1.5 m from the feet, measured along the eye's line to a 0.3 m capsule: it lands
// up to 1.418 m between the two bodies' axes, and the sphere round the feet first touches the
// capsule at 1.775 m.
TEST(BotReach, JustInsideAttacksJustOutsideChasesAndAFarTargetIsNotMeasured) {
    struct Case {
        float apart;
        BotState state;
        bool measured;
    };
    for (const Case& c : {Case{1.40f, BotState::Attacking, true}, Case{1.44f, BotState::Chasing, true},
                          Case{1.76f, BotState::Chasing, true}, Case{1.79f, BotState::Chasing, false}}) {
        // A new world for each distance, so no bot or target from the previous case can affect the
        // next.
        BotWorld world;
        Actions actions;
        BotController& biter = world.MakeBot("Biter", TeamName::Enemy, {0, 0, 0}, &actions.holder);
        world.MakeBot("Victim", TeamName::Allies, {c.apart, 0, 0}, nullptr, 100, 0, 0.01f);
        world.player->isReady = true;
        // The state is read at the moment the target appears, before the biter has had time to
        // walk. Left to run, a chasing biter would close the gap and the starting distance would
        // no longer decide the result.
        ASSERT_TRUE(world.RunUntil(1, [&] { return biter.target.get() != nullptr; }));
        EXPECT_EQ(biter.State(), c.state) << c.apart << " m apart";
        EXPECT_EQ(biter.GetDistanceTarget() < BotController::OUT_OF_REACH, c.measured) << c.apart << " m apart";
    }
}

TEST_F(BotControllerTest, DeathPlaysOutThenTheBodyIsBackInItsPool) {
    auto& pool = GameObject::Create("Pools").AddComponent<ObjectorPooling>();
    const auto& data = Record("Zombie", 100, 20, 4);
    // The template's function captures by reference and the pool is given the template's address,
    // so data, actions and the template must all still exist whenever the pool is asked for a
    // body.
    const Template zombie("Zombie", [&](GameObject& root) { Wire(root, TeamName::Enemy, data, &actions.holder); });
    pool.temps[TypeObject::Enemies].push_back({"Zombie", &zombie});
    GameObject* spawned = pool.Get(TypeObject::Enemies, "Zombie");
    ASSERT_TRUE(spawned);
    BotController& bot = *spawned->GetComponent<BotController>();
    bot.entity->GetDmg(1000, nullptr);
    EXPECT_EQ(bot.State(), BotState::Dead);
    EXPECT_TRUE(spawned->activeSelf()) << "the death animation plays first";
    ASSERT_TRUE(RunUntil(1, [&] { return !spawned->activeSelf(); })) << "hidden at the animation's end";
    // Getting the same pointer back shows that the pool reuses the hidden body instead of building
    // another.
    EXPECT_EQ(pool.Get(TypeObject::Enemies, "Zombie"), spawned) << "idle in its pool again";
    bot.entity->SetUp();
    bot.entity->Show();
    EXPECT_EQ(bot.State(), BotState::Idle);
    EXPECT_EQ(bot.entity->currentHp, 100);
    // The state was right straight after Show; running some frames also catches a leftover of the
    // death that would only act on a later update.
    Play(0.2f);
    EXPECT_EQ(bot.State(), BotState::Idle) << "up again, not replaying its death";
}

// Spawned off the ground (inside geometry, or pushed off the map) a chasing bot would fall for
// good: it dies out of the world and its body is back in the pool at once.
TEST_F(BotControllerTest, ABotThatFallsOutOfTheWorldDiesAndGoesBackToItsPool) {
    auto& pool = GameObject::Create("Pools").AddComponent<ObjectorPooling>();
    const auto& data = Record("Zombie", 100, 20, 4);
    const Template zombie("Zombie", [&](GameObject& root) { Wire(root, TeamName::Enemy, data, &actions.holder); });
    pool.temps[TypeObject::Enemies].push_back({"Zombie", &zombie});
    GameObject* spawned = pool.Get(TypeObject::Enemies, "Zombie");
    spawned->transform().SetPosition({100, 0, 100});
    // The ally gives the stray bot something to chase once the player is ready, which is the case
    // that must not end in an endless fall.
    MakeBot("Ally", TeamName::Allies, {0, 0, 0}, &actions.holder);
    player->isReady = true;
    ASSERT_TRUE(RunUntil(6, [&] { return !spawned->activeSelf(); }));
    // Zero health tells a real death from a body that was merely switched off.
    EXPECT_EQ(spawned->GetComponent<Entity>()->currentHp, 0);
    EXPECT_GT(spawned->transform().position().y, -60) << "gone as soon as it left the world";
    EXPECT_EQ(pool.Get(TypeObject::Enemies, "Zombie"), spawned);
}

TEST_F(BotControllerTest, ANewCopyCancelsTheRunningAction) {
    BotController& biter = MakeBot("Biter", TeamName::Enemy, {0, 0, 0}, &actions.holder);
    MakeBot("Victim", TeamName::Allies, {1.2f, 0, 0}, nullptr, 100, 0, 0.01f);
    player->isReady = true;
    ASSERT_TRUE(RunUntil(1, [&] { return biter.State() == BotState::Attacking; }));
    ActionSO* running = biter.actionHolder->selectedAction;
    ASSERT_TRUE(running && running->c);
    int oldEnds = 0;
    // The counter takes the place of the current end callback, so from here on it records the ends
    // that SetUp causes.
    biter.actionHolder->actionEnd = [&oldEnds] { ++oldEnds; };
    // No frame runs between this call and the checks, so the cancelling has to happen inside SetUp
    // itself and not on a later update.
    biter.SetUp();
    EXPECT_EQ(oldEnds, 1) << "the old copy's action is cancelled and its holder ends";
    EXPECT_FALSE(biter.actionHolder->isActivating);
    EXPECT_FALSE(biter.IsAttacking());
}

TEST_F(BotControllerTest, AlliesAndEnemiesFightUntilOneSideFalls) {
    for (int i = 0; i < 3; ++i) {
        // With 60 health and 20 damage a blow, three hits bring a bot down. Which side wins is
        // left open; the test only asks that the fight comes to an end within a minute.
        MakeBot("Ally " + std::to_string(i), TeamName::Allies, {-6, 0, float(i * 2)}, &actions.holder, 60, 20);
        MakeBot("Enemy " + std::to_string(i), TeamName::Enemy, {6, 0, float(i * 2)}, &actions.holder, 60, 20);
    }
    player->isReady = true;
    std::vector<Entity*> entities;
    auto alive = [&](TeamName team) {
        int count = 0;
        FindObjectsOfType(entities);
        // Adds 1 for a living member of the team that has a BotController, so an entity without
        // one cannot keep a side standing.
        for (const Entity* e : entities) count += e->teamName == team && e->GetComponent<BotController>() && !e->IsDead();
        return count;
    };
    EXPECT_TRUE(RunUntil(60, [&] { return alive(TeamName::Allies) == 0 || alive(TeamName::Enemy) == 0; }));
}

// Two corridors of one length round a block, 2 m wide each, north (z 7 to 9) and south (z -3 to -1).
struct CorridorTest : ::testing::Test, BotWorld {
    // The three boxes fill x -6 to 6 except for the two gaps. From z 3 the middle block's corners
    // lie 4 m to either side, at z 7 and z -1, so the way from (-9, 3) to (9, 3) is 5 + 12 + 5 =
    // 22 m by either gap, leaving aside the agent's width.
    CorridorTest() : BotWorld({{{-6, 0, 9}, {6, 2, 30}}, {{-6, 0, -1}, {6, 2, 7}}, {{-6, 0, -30}, {6, 2, -3}}}) {}
    Actions actions;

    uint32_t TotalPenalty() const {
        uint32_t total = 0;
        const NavMesh& mesh = *nav->mesh();
        // Summing over the whole mesh makes the total independent of which corridor the bots
        // chose.
        for (int n = 0; n < mesh.nodeCount(); ++n) total += mesh.GetPenalty(static_cast<NavNode>(n));
        return total;
    }
};

TEST_F(CorridorTest, PenaltiesSpreadTwoBotsAndThenFade) {
    BotController& first = MakeBot("First", TeamName::Allies, {-9, 0, 3}, &actions.holder);
    BotController& second = MakeBot("Second", TeamName::Allies, {-9, 0, 2}, &actions.holder);
    MakeBody("Goal", TeamName::Enemy, {9, 0, 3});
    // The second bot is kept out until the first has planned, so that its own first path is laid
    // over a mesh that already carries penalties.
    second.gameObject().SetActive(false);
    player->isReady = true;
    Play(0.8f);
    EXPECT_GT(TotalPenalty(), 0u) << "the first bot's paths are penalised";
    second.gameObject().SetActive(true);
    Play(0.1f);
    const NavAgent& a = *first.GetComponent<NavAgent>();
    const NavAgent& b = *second.GetComponent<NavAgent>();
    ASSERT_TRUE(a.hasPath() && b.hasPath());
    auto north = [](const NavAgent& agent) {
        // A northern route has to bend round the block's corners at z 7. The starts and the goal
        // lie at z 2 to 3 and the southern corners at z -1, so only a northern path has a corner
        // beyond 6.5.
        for (Vector3 c : agent.path().corners)
            if (c.z > 6.5f) return true;
        return false;
    };
    EXPECT_NE(north(a), north(b)) << "one corridor each: the penalties spread them";

    // Left alone the penalties fade instead of saturating the mesh.
    first.gameObject().SetActive(false);
    second.gameObject().SetActive(false);
    const uint32_t laid = TotalPenalty();
    // It is on the goal's team, so that body gives it no target to plan a path to, and both allies
    // are switched off.
    MakeBot("Keeps Fading", TeamName::Enemy, {-9, 0, -9}, nullptr);
    Play(PathPenalties::HALF_LIFE * 6);
    // Six half-lives leave 1/64 of what was laid; the limit of 1/32 grants one half-life of slack.
    EXPECT_LT(TotalPenalty(), laid / 32);
}

TEST(PathPenaltyFade, HalvesPerHalfLifeAndStaysBoundedUnderSteadyPlanning) {
    Engine engine;
    auto& nav = engine.AddSystem<NavSystem>();
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, 10, 10);
    ASSERT_TRUE(nav.Build(geometry.vertices, geometry.indices));
    NavMesh& mesh = *nav.mesh();
    // Fade takes the current time, not the time elapsed. This call at 0 sets the start, so the one
    // at HALF_LIFE spans exactly one half-life and turns 80000 into 40000, give or take rounding.
    PathPenalties::Fade(mesh, 0);
    mesh.SetPenalty(0, 80000);
    PathPenalties::Fade(mesh, PathPenalties::HALF_LIFE);
    EXPECT_NEAR(mesh.GetPenalty(0), 40000, 10);
    // A path over the node every 0.25 s for an hour of play settles instead of saturating.
    mesh.SetPenalty(0, 0);
    // Time goes on from the last fade, so the clock never runs backwards. The penalty levels off
    // where the loss in 0.25 s equals one PER_PATH.
    for (float t = PathPenalties::HALF_LIFE; t < 3600; t += 0.25f) {
        mesh.AddPenalty(0, PathPenalties::PER_PATH);
        PathPenalties::Fade(mesh, t);
    }
    EXPECT_LT(mesh.GetPenalty(0), 200000u);
    // The lower bound matters as well: a fade that wiped the penalty between paths would stay
    // under the upper one, yet leave nothing to spread the bots.
    EXPECT_GT(mesh.GetPenalty(0), 10000u);
}

}  // namespace
