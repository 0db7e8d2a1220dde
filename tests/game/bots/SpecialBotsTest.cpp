/*
 * Checks the special bots, their projectiles, the chasing next bot and the breakable pawn in small
 * worlds made in code. Most tests call an animation handler or an action directly, inspect at once
 * what it launched, then run frames until the flight, fuse or blow has had its effect. The bot,
 * bomb and next bot tests share one fixture chain, which builds a new world and pool for each
 * test, while the lob's arithmetic needs no engine and the pawn tests each make a bare one.
 * Expected damage follows from the 12 of a laser, the 40 of a bomb and the damage given to each
 * bot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/Physics.h"

#include "game/bots/NextBotController.h"
#include "game/bots/Pawn.h"
#include "game/bots/RandomAttackBots.h"
#include "game/bots/TitanBeaconController.h"
#include "game/bots/ToiletBots.h"
#include "tests/game/bots/SpecialBotWorld.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

struct SpecialBotsTest : ::testing::Test, SpecialBotWorld {
    BotActionHolderSO none;  // bots that are only driven by hand here

    // The "Attack " digits a bot's OnAttack picked over many draws.
    template <class Bot>
    std::set<int> AttackDigits(Bot& bot) {
        engine.Frame(STEP);  // the animator feed finds its layers on its first frame
        Animator& a = *bot.template GetComponent<Animator>();
        const int overlay = a.GetLayerIndex("Layer Overlay");
        std::set<int> seen;
        // With six equally likely digits, the chance that 300 draws miss any of them is below one
        // in 10^22, so comparing the whole set is steady despite the randomness.
        for (int draw = 0; draw < 300; ++draw) {
            bot.OnAttack();
            EXPECT_TRUE(bot.IsAttacking());
            // A millisecond lets the animator take up the request while the blend is still
            // running, which is why the picked state is read as the next one and not as the
            // current one.
            a.Advance(0.001f);
            for (int digit = 0; digit <= 8; ++digit)
                if (a.GetNextAnimatorStateInfo(overlay).IsName("Attack " + std::to_string(digit))) seen.insert(digit);
            bot.EndAttack();
            // Cutting back to "Empty" drops the unfinished blend, so no draw is credited with the
            // state of the one before.
            a.Play("Empty", overlay);
        }
        return seen;
    }
};

}  // namespace

TEST_F(SpecialBotsTest, EachKindPicksItsAttackStatesWithinItsRange) {
    const std::set<int> two{1, 2}, six{1, 2, 3, 4, 5, 6}, three{1, 2, 3};
    EXPECT_EQ(AttackDigits(MakeBot<LensmanController>("Lensman", TeamName::Allies, {0, 0, 0}, &none)), two);
    EXPECT_EQ(AttackDigits(MakeBot<BlockZombieController>("Block Zombie", TeamName::Enemy, {3, 0, 0}, &none)), two);
    EXPECT_EQ(AttackDigits(MakeBot<TitanBeaconController>("Titan", TeamName::Allies, {6, 0, 0}, &none)), two);
    auto& blockMan = MakeBot<BlockManController>("Block Man", TeamName::Allies, {9, 0, 0}, &none);
    EXPECT_EQ(AttackDigits(blockMan), six) << "1 to numAttack, never 0 or 7";
    // The bot and its animator are kept and only the limit changes, which shows that the limit is
    // read at each draw.
    blockMan.numAttack = 3;
    EXPECT_EQ(AttackDigits(blockMan), three);
}

// The shot leaves the emitter along the line from the bot to its target, at the data's speed,
// and lands on the target.
TEST_F(SpecialBotsTest, TheLaserToiletShootsFromItsEmitterAtItsTarget) {
    auto& toilet = MakeBot<ToiletLaserController>("Laser Toilet", TeamName::Enemy, {0, 0, 0}, &none);
    Transform& eye = GameObject::Create("Eye", &toilet.transform()).transform();
    eye.SetLocalPosition({0.3f, 1.2f, 0.2f});
    toilet.laserTrans = &eye;
    BotController& victim = MakeBot("Victim", TeamName::Allies, {0, 0, 10}, nullptr);
    toilet.target = victim.entity.get();

    toilet.AnimationAttack();
    const auto shots = Flying(bot_projectiles::LASER);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LT(Vector3::Distance(shots[0]->transform().position(), {0.3f, 1.2f, 0.2f}), 0.01f);
    // The direction is taken from the bot's position, not the emitter's: (0, 0, 10) gives a level
    // (0, 0, 40). Aimed from the eye the shot would tilt to about (-1.2, -4.9, 39.7).
    EXPECT_LT(Vector3::Distance(shots[0]->Velocity(), {0, 0, 40}), 1e-3f);
    EXPECT_EQ(shots[0]->attacker.get(), toilet.entity.get());
    ASSERT_TRUE(RunUntil(1, [&] { return victim.entity->currentHp < 100; }));
    EXPECT_EQ(victim.entity->currentHp, 100 - 12);

    // The first shot has gone back to the pool on hitting, so any laser found flying after this
    // would be a new one.
    toilet.target.reset();
    toilet.AnimationAttack();
    EXPECT_TRUE(Flying(bot_projectiles::LASER).empty()) << "no target, no shot";
}

TEST_F(SpecialBotsTest, TheCrabsVolleyFiresFromEveryEmitterAtTheTargetRaisedAMetre) {
    auto& crab = MakeBot<ToiletCrabController>("Crab Toilet", TeamName::Enemy, {0, 0, 0}, &none);
    // The volley needs both a target and emitters, so each is withheld in turn before the full
    // shot is tried.
    crab.AnimationSpecial();
    EXPECT_TRUE(Flying(bot_projectiles::LASER).empty()) << "no target";
    BotController& victim = MakeBot("Victim", TeamName::Allies, {4, 0, 12}, nullptr);
    crab.target = victim.entity.get();
    crab.AnimationSpecial();
    EXPECT_TRUE(Flying(bot_projectiles::LASER).empty()) << "no emitters";

    const Vector3 emitters[] = {{-0.5f, 0.8f, 0.4f}, {0.5f, 0.8f, 0.4f}, {0, 1.5f, 0}};
    for (const Vector3 at : emitters) {
        Transform& emitter = GameObject::Create("Emitter", &crab.transform()).transform();
        emitter.SetLocalPosition(at);
        crab.laserTrans.emplace_back(&emitter);
    }
    crab.AnimationSpecial();
    const auto shots = Flying(bot_projectiles::LASER);
    ASSERT_EQ(shots.size(), 3u);
    for (const Vector3 at : emitters) {
        // Unlike the laser toilet, each shot is aimed from its own emitter, so the lines converge
        // on the target. From (0, 1.5, 0) the way is (4, -0.5, 12), about 12.66 long, which at
        // speed 40 gives roughly (12.6, -1.6, 37.9).
        const Vector3 expected = (Vector3{4, 1, 12} - at).normalized() * 40;
        // The pool's order is not relied on: each emitter looks for a shot with its own start and
        // velocity. With exactly three shots and three distinct emitters, that means one each.
        bool found = false;
        for (const Projectile* shot : shots)
            found |= Vector3::Distance(shot->transform().position(), at) < 0.01f &&
                     Vector3::Distance(shot->Velocity(), expected) < 1e-3f;
        EXPECT_TRUE(found) << "no shot from " << at.x << " " << at.y << " " << at.z;
    }
    // The shots may land on different frames, so the wait is for the sum of all three: 100 - 36 =
    // 64 or less.
    ASSERT_TRUE(RunUntil(1, [&] { return victim.entity->currentHp <= 100 - 3 * 12; }));
}

// The titan's laser special: a blow during it hurts no one, the beacon's lens fires at the
// target on the special's event, and the end of the attack clears the special.
TEST_F(SpecialBotsTest, TheTitansSpecialLasersItsTargetAndEndsWithTheAttack) {
    auto& titan = MakeBot<TitanBeaconController>("Titan", TeamName::Allies, {0, 0, 0}, &none, 300, 45);
    auto& beacon = titan.gameObject().AddComponent<BeaconLaser>();
    Transform& lens = GameObject::Create("Lens", &titan.transform()).transform();
    lens.SetLocalPosition({0, 3, 0.3f});
    beacon.lens = &lens;
    BotController& victim = MakeBot("Victim", TeamName::Enemy, {0, 0, 0.9f}, nullptr, 200, 0, 0.01f);  // within the reach of 1 of no actions
    // Being ready wakes the bots, so the titan finds the victim by its own search and the target
    // is not set by hand.
    player->isReady = true;
    ASSERT_TRUE(RunUntil(0.1f, [&] { return titan.target.get() == victim.entity.get(); }));

    titan.Special();
    EXPECT_TRUE(titan.isSpecial);
    EXPECT_TRUE(titan.GetComponent<Animator>()->GetBool("IsAttacking"));
    // The victim is within reach and already the target, so only the special can be what holds
    // this blow back.
    titan.AnimationAttack();
    EXPECT_EQ(victim.entity->currentHp, 200) << "a blow during the special";
    // In the laser state the special's event comes at 0.15 s, a blow event at 0.25 s and the end
    // at about 0.475 s. The blow event in between must do nothing, or the victim would lose 45
    // more.
    ASSERT_TRUE(RunUntil(1, [&] { return !titan.IsAttacking(); })) << "the laser state's end event";
    EXPECT_FALSE(titan.isSpecial);
    EXPECT_FALSE(titan.GetComponent<Animator>()->GetBool("IsAttacking"));
    ASSERT_TRUE(RunUntil(1, [&] { return victim.entity->currentHp < 200; }));
    EXPECT_EQ(victim.entity->currentHp, 200 - 12) << "one laser, none of the blow's damage";

    // The same call that did nothing during the special now takes the titan's 45, leaving 143, so
    // the special has left no trace on later blows.
    titan.AnimationAttack();
    EXPECT_EQ(victim.entity->currentHp, 200 - 12 - 45) << "outside the special the blow lands";
}

TEST_F(SpecialBotsTest, ALaserSpecialRunsThroughItsActionUntilTheAnimationEnds) {
    TitanBeaconLaserAttackSO laserAttack;
    laserAttack.range = 8;
    BotActionHolderSO holder;
    holder.actions.emplace_back(&laserAttack);
    auto& titan = MakeBot<TitanBeaconController>("Titan", TeamName::Allies, {0, 0, 0}, &holder);
    // The beacon gets no lens here, as the test follows only the state of the action and not a
    // shot.
    titan.gameObject().AddComponent<BeaconLaser>();
    MakeBot("Victim", TeamName::Enemy, {0, 0, 6}, nullptr, 500, 0, 0.01f);
    player->isReady = true;
    // Nobody calls Special here: the victim stands at 6 m, inside the action's range of 8, and the
    // bot's own choice of action has to start it.
    ASSERT_TRUE(RunUntil(1, [&] { return titan.isSpecial; }));
    EXPECT_EQ(titan.State(), BotState::Attacking);
    // The end of the animation has to close the action as well as the special. An action left
    // activating would keep the bot from going on to its next one.
    ASSERT_TRUE(RunUntil(1, [&] { return !titan.actionHolder->isActivating; }));
    EXPECT_FALSE(titan.isSpecial);
}

// With a bystander closer than its target, the titan still measures its reach to the target:
// 8 m off it fires its 16 m laser where it stands instead of walking up to use its fists.
TEST_F(SpecialBotsTest, ATitanEightMetresFromItsTargetFiresWithoutClosingIn) {
    BlockManActionSO stomp;
    stomp.range = 3;
    stomp.cdTime = 1;
    TitanBeaconLaserAttackSO laserAttack;
    laserAttack.priority = 2;
    laserAttack.range = 16;
    laserAttack.cdTime = 4;
    BotActionHolderSO holder;
    holder.actions = {&stomp, &laserAttack};
    auto& titan = MakeBot<TitanBeaconController>("Titan", TeamName::Allies, {0, 0, 0}, &holder);
    Transform& lens = GameObject::Create("Lens", &titan.transform()).transform();
    lens.SetLocalPosition({0, 3, 0.3f});
    titan.gameObject().AddComponent<BeaconLaser>().lens = &lens;
    // The bystander is 1.3 m away, inside the stomp's range of 3, while the victim at 8 m is
    // reachable only by the laser's 16. Measuring to the nearest body would therefore favour the
    // wrong action.
    MakeBot("Bystander", TeamName::Allies, {1.2f, 0, 0.5f}, &none);
    Entity& victim = *MakeBot("Victim", TeamName::Enemy, {0, 0, 8}, &none, 500, 0, 0.01f).entity;
    player->isReady = true;
    ASSERT_TRUE(RunUntil(2, [&] { return !Flying(bot_projectiles::LASER).empty(); })) << "no laser fired";
    EXPECT_LT(Vector3::Distance(titan.transform().position(), {0, 0, 0}), 0.3f) << "it stood its ground";
    // Seeing a laser in the air is not enough: 8 m at 40 m/s takes about 0.2 s, after which the
    // victim must have been hurt.
    ASSERT_TRUE(RunUntil(1, [&] { return victim.currentHp < 500; }));
}

namespace {

struct BombTest : SpecialBotsTest {
    ToiletAxitBomb& Bomb() { return *pool->Get<ToiletAxitBomb>(bot_projectiles::BOMB); }
};

}  // namespace

// Dropped on a bot's head, the bomb lights on the touch and bursts 2 s later, bouncing about
// meanwhile: both bots near it are hurt, the thrower beside them is not.
TEST_F(BombTest, TheFuseLightsOnTheFirstTouchAndTheBlastSparesTheThrower) {
    Entity& struck = *MakeBot("Struck", TeamName::Allies, {0, 0, 0}, nullptr, 100, 0, 0.01f).entity;
    Entity& beside = *MakeBot("Beside", TeamName::Allies, {0, 0, 1.4f}, nullptr, 100, 0, 0.01f).entity;
    // The thrower stands about 1.39 m from both others, no farther from the blast over "Struck"
    // than "Beside" at 1.4 m. Its escape is thus owed to being the thrower and not to distance.
    Entity& thrower = *MakeBot("Thrower", TeamName::Enemy, {1.2f, 0, 0.7f}, nullptr, 100, 0, 0.01f).entity;
    Entity& far = *MakeBot("Far", TeamName::Allies, {8, 0, 0}, nullptr, 100, 0, 0.01f).entity;
    ToiletAxitBomb& bomb = Bomb();
    bomb.SetUp(&thrower, {0, 2.6f, 0}, Quaternion::identity);
    EXPECT_TRUE(bomb.GetComponent<Rigidbody>()->isKinematic()) << "held until thrown";
    // SetUp places the bomb and holds it; Launch lets it go along a direction at a speed. The fuse
    // must still be unlit afterwards, since only a touch starts it.
    bomb.Launch({0, -1, 0}, 1);
    EXPECT_FALSE(bomb.isCounting);

    ASSERT_TRUE(RunUntil(1, [&] { return bomb.isCounting; })) << "the head is touched";
    EXPECT_GT(bomb.transform().position().y, 1.5f) << "on the head, not the ground";
    // 1.9 s and then up to 0.2 s more bracket the fuse from both sides, so a burst that comes
    // early fails as surely as one that comes late.
    Play(1.9f);
    EXPECT_FALSE(bomb.Exploded()) << "the fuse is 2 s";
    ASSERT_TRUE(RunUntil(0.2f, [&] { return bomb.Exploded(); }));
    EXPECT_EQ(struck.currentHp, 60);
    EXPECT_EQ(beside.currentHp, 60);
    EXPECT_EQ(thrower.currentHp, 100) << "the thrower is spared";
    EXPECT_EQ(far.currentHp, 100);
    EXPECT_FALSE(bomb.model->activeSelf()) << "the bomb is gone from sight";
    EXPECT_TRUE(bomb.gameObject().activeSelf());
    // The same bracketing for the lingering second: still active 0.9 s after the burst, inactive
    // by 1.1 s.
    Play(0.9f);
    EXPECT_TRUE(bomb.gameObject().activeSelf()) << "it lingers a second";
    Play(0.2f);
    EXPECT_FALSE(bomb.gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(&Bomb(), &bomb) << "and given out again";
}

// The pool hands the same bomb out again once it has burst: every throw flies and bursts anew.
TEST_F(BombTest, TheSamePooledBombFliesOnEveryThrow) {
    ToiletAxitBomb& bomb = Bomb();
    // The size is taken after the first bomb has been handed out, so that one is already counted
    // and any growth would come from the throws.
    const size_t pooled = pool->pools[bot_projectiles::BOMB].size();
    for (int throwNumber = 1; throwNumber <= 3; ++throwNumber) {
        // A bomb handed out but not yet set up is still free, so the first pass gets the same one
        // again. Later passes get it only if the burst has returned it.
        ASSERT_EQ(&Bomb(), &bomb) << "throw " << throwNumber << " reuses the bomb";
        bomb.SetUp(nullptr, {0, 1.5f, 0}, Quaternion::identity);
        bomb.Launch({0, 0.6f, 0.8f}, 8);
        // At 8 m/s along (0, 0.6, 0.8) the bomb covers 6.4 m/s forward, about 1.9 m in 0.3 s. A
        // body still held from the last burst would not have moved.
        Play(0.3f);
        const Vector3 flown = bomb.transform().position();
        EXPECT_GT(flown.z, 1.5f) << "throw " << throwNumber << " flies";
        // Five seconds cover about 1.2 s of flight and the 2 s fuse.
        ASSERT_TRUE(RunUntil(5, [&] { return bomb.Exploded(); })) << "throw " << throwNumber;
        EXPECT_GT(bomb.transform().position().z, 3) << "throw " << throwNumber << " landed ahead";
        // The bomb lingers for a second after bursting, so it has to be waited out before the next
        // pass asks the pool again.
        Play(1.1f);
        ASSERT_FALSE(bomb.gameObject().activeSelf());
    }
    EXPECT_EQ(pool->pools[bot_projectiles::BOMB].size(), pooled) << "the pool did not grow";
}

// Fallen off the map it would never touch anything again: it goes back to the pool unexploded.
TEST_F(BombTest, ABombThatFallsOutOfTheWorldGoesBackToThePool) {
    ToiletAxitBomb& bomb = Bomb();
    // There is no ground under this spot, and a launch without speed simply drops the bomb. Six
    // seconds of free fall leave room for about 177 m.
    bomb.SetUp(nullptr, {100, 5, 0}, Quaternion::identity);
    bomb.Launch({}, 0);
    ASSERT_TRUE(RunUntil(6, [&] { return !bomb.gameObject().activeSelf(); }));
    EXPECT_FALSE(bomb.Exploded());
    EXPECT_EQ(&Bomb(), &bomb);
}

TEST_F(BombTest, ABombNothingTouchesNeverGoesOff) {
    ToiletAxitBomb& bomb = Bomb();
    bomb.SetUp(nullptr, {0, 5, 0}, Quaternion::identity);
    // Without gravity or speed the bomb hangs at 5 m and meets nothing, so the 5 s that pass, well
    // over the fuse, show that launching alone does not light it.
    bomb.GetComponent<Rigidbody>()->SetUseGravity(false);
    bomb.Launch({}, 0);
    Play(5);
    EXPECT_FALSE(bomb.isCounting);
    EXPECT_FALSE(bomb.Exploded());
    bomb.Count();
    Play(2.1f);
    EXPECT_TRUE(bomb.Exploded()) << "Count lights it as a touch would";
}

// The bomb toilet lobs from its hand at the player, whoever it chases, and the lob lands there.
TEST_F(BombTest, TheBombToiletLobsItsBombAtThePlayer) {
    player->transform().SetPosition({3, 0, -2});
    auto& toilet = MakeBot<ToiletAxitController>("Bomb Toilet", TeamName::Enemy, {0, 0, 10}, &none);
    Transform& hand = GameObject::Create("Hand", &toilet.transform()).transform();
    hand.SetLocalPosition({0, 1.6f, -0.6f});
    toilet.throwTrans = &hand;
    // The chased ally stands off to the side at x -6 while the player is at x 3, so a lob at the
    // bot's own target would go visibly the wrong way.
    toilet.target = MakeBot("Ally", TeamName::Allies, {-6, 0, 10}, nullptr).entity.get();

    toilet.AnimationSpecial();
    const auto thrown = Flying(bot_projectiles::BOMB);
    ASSERT_EQ(thrown.size(), 1u);
    auto& bomb = *static_cast<ToiletAxitBomb*>(thrown[0]);
    EXPECT_LT(Vector3::Distance(bomb.transform().position(), {0, 1.6f, 9.4f}), 1e-3f);
    EXPECT_EQ(bomb.attacker.get(), toilet.entity.get());
    const Vector3 expected = ToiletAxitController::LaunchVelocity({0, 1.6f, 9.4f}, {3, 1, -2}, 9.81f);
    // No frame has run since the throw, so gravity has not yet changed the velocity. The aim is
    // the player's position raised by a metre.
    EXPECT_LT(Vector3::Distance(bomb.GetComponent<Rigidbody>()->velocity(), expected), 1e-3f);
    ASSERT_TRUE(RunUntil(4, [&] { return bomb.isCounting; }));
    const Vector3 landed = bomb.transform().position();
    // The bomb passes a metre above the feet, falling at least as fast as it travels across. If it
    // misses the body, its centre drops another 0.84 m to rest its 0.16 radius on the ground, so
    // it lands less than a metre beyond.
    EXPECT_LT(Vector2::Distance({landed.x, landed.z}, {3, -2}), 1.0f) << "lands at the player's feet";
}

// Aimed a metre above a target's feet the lob passes through the aim point; where no lob
// exists (straight up or down, no gravity) the throw is straight; nothing is ever non-finite.
TEST(BombLaunchTest, TheLobReachesTheAimAndIsAlwaysFinite) {
    constexpr float G = 9.81f;
    struct Case {
        Vector3 from, aim;
        float gravity;
        bool lob;
    };
    const Case cases[] = {
        {{0, 1.6f, 0}, {0, 1, 12}, G, true},       // level
        {{0, 1.6f, 0}, {5, -6, 5}, G, true},       // below
        {{0, 1.6f, 0}, {0, 9, 6}, G, true},        // well above: steeper than 45 degrees
        {{0, 1.6f, 0}, {0, 60, 1}, G, true},       // almost straight up
        {{0, 1.6f, 0}, {0, 1.6f, 300}, G, true},   // beyond a throw: capped
        {{0, 1.6f, 0}, {0, 8, 0}, G, false},       // straight up
        {{0, 1.6f, 0}, {0, -3, 0}, G, false},      // straight down
        {{0, 1.6f, 0}, {0, 1.6f, 0}, G, false},    // on the hand
        {{0, 1.6f, 0}, {4, 1, 12}, 0, false},      // no gravity
    };
    for (const Case& c : cases) {
        const Vector3 v = ToiletAxitController::LaunchVelocity(c.from, c.aim, c.gravity);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.aim.y << " " << c.aim.z;
        EXPECT_LE(v.magnitude(), ToiletAxitController::MAX_THROW_SPEED + 1e-3f);
        const Vector3 toward = c.aim - c.from;
        if (!c.lob) {
            // Throws without a lob have a speed limit of their own, besides the overall one
            // checked above.
            EXPECT_LE(v.magnitude(), ToiletAxitController::DIRECT_THROW_SPEED + 1e-3f);
            // With the aim on the hand there is no direction to compare, and normalizing a zero
            // vector would say nothing.
            if (toward.sqrMagnitude() > 0) {
                EXPECT_GT(Vector3::Dot(v.normalized(), toward.normalized()), 0.999f);
            }
            continue;
        }
        const float across = Vector2(toward.x, toward.z).magnitude();
        const float horizontal = Vector2(v.x, v.z).magnitude();
        // The small factor allows for rounding when the lob leaves at exactly 45 degrees.
        EXPECT_GE(v.y, horizontal * 0.999f) << "at least 45 degrees";
        // The time to cover the horizontal distance, and then the height reached by that time. For
        // the level case, 12 m across and 0.6 down, a 45 degree throw has 7.49 m/s both ways: 1.60
        // s, 12 m of rise less 12.6 of fall, so -0.6.
        const float t = across / horizontal;
        const float height = v.y * t - 0.5f * c.gravity * t * t;
        // The speed decides the check and not the case: below the cap the lob must pass the aim,
        // at the cap it must fall short. The tolerance grows with the height, from about 0.016 m
        // for the level case to 0.59 m for the aim at 60.
        if (v.magnitude() < ToiletAxitController::MAX_THROW_SPEED - 1e-3f) {
            EXPECT_NEAR(height, toward.y, 0.01f * (1 + std::abs(toward.y))) << "passes the aim " << c.aim.y << " " << c.aim.z;
        } else {
            EXPECT_LT(height, toward.y) << "too far: falls short";
        }
    }
}

namespace {

// A next bot as its template builds it: a box body on the path movement, no animator.
struct NextBotTest : SpecialBotsTest {
    NextBotActionSO catchAction;
    ActionHolderSO holder;

    NextBotTest() {
        catchAction.timeAction = 0.25f;
        catchAction.range = 2.5f;
        catchAction.cdTime = 0.8f;
        holder.actions.emplace_back(&catchAction);
    }

    NextBotController& MakeNextBot(Vector3 at, int dmg = 50) {
        const auto& data = Record("Grinner", 400, dmg, 6);
        GameObject& root = Build("Grinner", [&](GameObject& go) {
            go.SetLayer(GameLayers::CHARACTER);
            go.transform().SetPosition(at);
            // With its rotation frozen the thin, tall box cannot be tipped over by what it runs
            // into.
            go.AddComponent<Rigidbody>().SetConstraints(FREEZE_ROTATION);
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize({2.2f, 2.2f, 0.4f});
            // Half the height of 2.2, so the box stands on the object's origin and not half inside
            // the ground.
            box.SetCenter({0, 1.1f, 0});
            auto& entity = go.AddComponent<Entity>();
            entity.teamName = TeamName::Enemy;
            entity.data = &data;
            go.AddComponent<NavAgent>();
            go.AddComponent<PathSeeker>();
            go.AddComponent<MovementBotAStar>();
            go.AddComponent<NextBotController>().actionHolderAsset = &holder;
        });
        return *root.GetComponent<NextBotController>();
    }
};

}  // namespace

TEST_F(NextBotTest, ItRetargetsEveryFrameChasesAndHurtsWhatItCatches) {
    NextBotController& next = MakeNextBot({0, 0, 0});
    BotController& far = MakeBot("Far", TeamName::Allies, {0, 0, 14}, nullptr, 300, 0, 0.01f);
    player->isReady = true;
    Play(0.1f);
    ASSERT_EQ(next.target.get(), far.entity.get());
    // The new bot is about 8.5 m away against 14 for the first, so the nearer one must take over
    // as target within the next 0.05 s, although the old target is still alive.
    BotController& near = MakeBot("Near", TeamName::Allies, {6, 0, 6}, nullptr, 300, 0, 0.01f);
    Play(0.05f);
    EXPECT_EQ(next.target.get(), near.entity.get()) << "no search interval";
    EXPECT_EQ(StateOf(next, true), BotState::Chasing);

    ASSERT_TRUE(RunUntil(5, [&] { return near.entity->currentHp < 300; })) << "caught";
    EXPECT_EQ(near.entity->currentHp, 250) << "the next bot's own damage";
    EXPECT_LT(Vector3::Distance(next.transform().position(), near.transform().position()), 2.5f + 0.5f);
    // The catch's 0.25 s and the cool-down of 0.8 s add up to about 1.05 s, so two seconds leave
    // room for a second bite of 50.
    ASSERT_TRUE(RunUntil(2, [&] { return near.entity->currentHp <= 200; })) << "and again after the cool-down";
    EXPECT_EQ(far.entity->currentHp, 300);
}

TEST_F(NextBotTest, AVictimThatGetsAwayBeforeTheCatchIsNotHurt) {
    NextBotController& next = MakeNextBot({0, 0, 0});
    BotController& victim = MakeBot("Victim", TeamName::Allies, {0, 0, 2}, nullptr, 300, 0, 0.01f);
    player->isReady = true;
    ASSERT_TRUE(RunUntil(1, [&] { return next.actionHolder->isActivating; }));
    // The catch has begun with the victim at 2 m, inside the range of 2.5, and takes 0.25 s.
    // Moving it to 9 m in that time shows that reach is judged again when the blow falls. Body and
    // transform are both moved so that they agree.
    victim.gameObject().GetComponent<Rigidbody>()->MovePosition({0, 0, 9});
    victim.transform().SetPosition({0, 0, 9});
    ASSERT_TRUE(RunUntil(1, [&] { return !next.actionHolder->isActivating; }));
    EXPECT_EQ(victim.entity->currentHp, 300);
}

TEST_F(NextBotTest, ItDiesAndVanishesOnTheFrameItsHitPointsRunOut) {
    NextBotController& next = MakeNextBot({0, 0, 0});
    Play(0.1f);
    next.entity->GetDmg(399, nullptr);
    EXPECT_TRUE(next.gameObject().activeSelf());
    // No frame runs between this and the checks, so the bot has to vanish within the damage call
    // itself. The 399 before it left exactly one hit point.
    next.entity->GetDmg(1, nullptr);
    EXPECT_FALSE(next.gameObject().activeSelf());
    EXPECT_EQ(StateOf(next, false), BotState::Dead);
}

TEST(PawnTest, BlowsWearItDownAndAtNoneLeftItDiesAndStopsColliding) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    GameObject& prop = GameObject::Create("Dummy");
    auto& box = prop.AddComponent<BoxCollider>();
    Pawn& pawn = prop.AddComponent<Pawn>();
    pawn.health = 50;
    pawn.TakeDamage(20);
    EXPECT_FLOAT_EQ(pawn.health, 30);
    EXPECT_TRUE(pawn.isAlive);
    EXPECT_TRUE(box.enabled());
    // 45 against the 30 left would give -15; the health stops at 0 and the same call switches the
    // collider off.
    pawn.TakeDamage(45);
    EXPECT_FLOAT_EQ(pawn.health, 0) << "never below none";
    EXPECT_FALSE(pawn.isAlive);
    EXPECT_FALSE(box.enabled());
    pawn.TakeDamage(10);
    EXPECT_FLOAT_EQ(pawn.health, 0);
}

// Undo or a load hides a broken dummy and the pool hands it out again: it stands whole.
TEST(PawnTest, ShownAgainAfterBreakingItStandsWhole) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    GameObject& prop = Template("Dummy", [](GameObject& root) {
                           root.AddComponent<BoxCollider>();
                           root.AddComponent<Pawn>().health = 50;
                       }).Instantiate();
    engine.Frame(0.02f);
    Pawn& pawn = *prop.GetComponent<Pawn>();
    pawn.TakeDamage(80);
    ASSERT_FALSE(pawn.isAlive);
    // Hiding and showing is all that happens, with no frame between, so the health, the alive flag
    // and the collider must be restored on activation. The health returns to the template's 50,
    // not to the 0 it broke at.
    prop.SetActive(false);
    prop.SetActive(true);
    EXPECT_TRUE(pawn.isAlive);
    EXPECT_FLOAT_EQ(pawn.health, 50);
    EXPECT_TRUE(prop.GetComponent<BoxCollider>()->enabled());
}

// A tenth of the striking body's kinetic energy: a thrown crate breaks it, a nudge does not.
TEST(PawnTest, AStrikingBodyHurtsItByATenthOfItsEnergy) {
    struct Case {
        float mass, speed;
        bool survives;
    };
    // The light crate takes 0.1 * 0.5 * 1 * 4 = 0.2 of the 100; the heavy one 0.1 * 0.5 * 40 * 64
    // = 128, more than there is.
    for (const Case c : {Case{1, 2, true}, Case{40, 8, false}}) {
        Engine engine;
        engine.AddSystem<PhysicsWorld>();
        // Without gravity the crate flies straight at the prop and keeps its speed until it
        // strikes, so the energy worked out below is the energy of the impact.
        Physics::SetGravity({});
        GameObject& prop = GameObject::Create("Dummy");
        prop.AddComponent<BoxCollider>().SetSize({1, 2, 1});
        Pawn& pawn = prop.AddComponent<Pawn>();
        pawn.health = 100;
        prop.AddComponent<KnockBackOnCollision>();
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition({0, 0, -3});
        crate.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetMass(c.mass);
        body.SetVelocity({0, 0, c.speed});
        // Three seconds in all. The gap between the faces is 2.25 m, which the slow crate crosses
        // in about 1.1 s.
        for (int i = 0; i < 150; ++i) engine.Frame(0.02f);
        const float energy = 0.1f * 0.5f * c.mass * c.speed * c.speed;
        EXPECT_EQ(pawn.isAlive, c.survives) << c.mass;
        if (c.survives) {
            // The margin is 5% of the damage, only 0.01 here, so a blow counted twice would fail.
            EXPECT_NEAR(pawn.health, 100 - energy, 0.05f * energy);
        }
        // Gravity is set through a static call, so the usual value is put back for whatever runs
        // next.
        Physics::SetGravity({0, -9.81f, 0});
    }
}
