// The shipped special bots against the shipped player on the first map: every ranged attack
// that reaches the player hurts him, once per hit, and his arrow points at the attacker.
#include "tests/game/player/PlayerFixture.h"

#include <cstdint>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "game/bots/BotController.h"
#include "game/bots/BotShots.h"
#include "game/bots/ToiletAxitBomb.h"
#include "game/characters/Entity.h"
#include "game/sandbox/ProjectilePooling.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Open ground north of the covers, the player looking north with the attacker on his right.
constexpr Vector3 STAND{4, 0, 28};
constexpr Vector3 ATTACKER_OFFSET{8, 0, 0};

struct RangedAttack {
    const char* attacker;
    int damage;  // of one hit
    const char* target;  // for a bot of the player's own team: an enemy behind the player's stand, whose
                         // line of fire he steps into once the attack has started
};

void PrintTo(const RangedAttack& attack, std::ostream* out) { *out << attack.attacker; }

struct Hit {
    uint64_t frame;
    int loss;
};

struct BotsVersusPlayerTest : PlayerFixture, ::testing::WithParamInterface<RangedAttack> {
    std::vector<Hit> hits;
    std::vector<uint64_t> blasts;  // the frames bombs burst on

    void SetUp() override {
        Load();
        player().Look(Quaternion::identity);
        player().Teleport(STAND);
        Frames(5);
        me().onCurrentHPChange.Add(this, [this](int value, int) {
            hits.push_back({Time::frameCount(), me().currentHp - value});
        });
        player().isReady = true;  // a loud shot has woken the bots
    }

    Entity& me() { return *player().GetComponent<Entity>(); }

    Entity& Spawn(const std::string& title, Vector3 at) {
        EXPECT_EQ(AutomationCommands::Run("spawn", {std::to_string(at.x), std::to_string(at.y), std::to_string(at.z), title}), "");
        std::vector<Entity*> entities;
        FindObjectsOfType(entities);
        for (Entity* entity : entities)
            if (entity->gameObject().name == title) return *entity;
        ADD_FAILURE() << "no " << title << " spawned";
        return me();
    }

    // A frame, noting the bombs that burst on it.
    void Frame() {
        std::vector<bool> before;
        const auto& bombs = ProjectilePooling::instance->pools[bot_projectiles::BOMB];
        for (const auto& bomb : bombs) before.push_back(bomb && bomb->GetComponent<ToiletAxitBomb>()->Exploded());
        Frames(1);
        for (size_t i = 0; i < bombs.size(); ++i)
            if (bombs[i]->GetComponent<ToiletAxitBomb>()->Exploded() && (i >= before.size() || !before[i]))
                blasts.push_back(Time::frameCount() - 1);
    }

    AutomationJson Arrow() {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("damage", {}, out), "");
        for (const AutomationJson& indicator : out["indicators"])
            if (indicator["showing"]) return indicator;
        return {};
    }
};

}  // namespace

TEST_P(BotsVersusPlayerTest, EveryRangedAttackThatReachesThePlayerHurtsHimFromRange) {
    const RangedAttack attack = GetParam();
    if (attack.target) {
        Spawn(attack.target, STAND + Vector3{-1.5f, 0, 0}).controller->Freeze();  // held, as if carried
        player().Teleport(STAND + Vector3{0, 0, -5});
    }
    Entity& attacker = Spawn(attack.attacker, STAND + ATTACKER_OFFSET);
    const auto* bot = attacker.GetComponent<BotController>();
    float rangeAtFirstHit = 0;
    AutomationJson arrow;
    for (int frame = 0; frame < 8 * 60 && me().currentHp > 0; ++frame) {
        Frame();
        if (attack.target && bot->State() == BotState::Attacking && Vector3::Distance(player().transform().position(), STAND) > 1)
            player().Teleport(STAND);
        if (rangeAtFirstHit == 0 && !hits.empty()) {
            rangeAtFirstHit = Vector3::Distance(attacker.transform().position(), player().transform().position());
            arrow = Arrow();
        }
        if (hits.size() >= 3) break;
    }
    ASSERT_FALSE(hits.empty()) << attack.attacker << " never hurt the player";
    EXPECT_GT(rangeAtFirstHit, 6) << "hurt from range, not walked up to";
    ASSERT_FALSE(arrow.is_null()) << "no arrow";
    EXPECT_NEAR(arrow["angle"].get<float>(), -90, 15) << "the arrow points right, at the attacker";
    if (std::string(attack.attacker) == "Bomb Toilet") {
        ASSERT_FALSE(blasts.empty());
        int atBlast = 0;
        for (const Hit& hit : hits)
            if (hit.frame == blasts.front()) atBlast += hit.loss;
        EXPECT_EQ(atBlast, attack.damage) << "the blast at his feet";
        return;
    }
    for (const Hit& hit : hits) EXPECT_EQ(hit.loss, attack.damage) << "each hit once, for its damage";
}

INSTANTIATE_TEST_SUITE_P(SpecialKinds, BotsVersusPlayerTest,
                         ::testing::Values(RangedAttack{"Laser Toilet", 12, nullptr}, RangedAttack{"Crab Toilet", 12, nullptr},
                                           RangedAttack{"Titan Beacon", 12, "Zombie"}, RangedAttack{"Bomb Toilet", 40, nullptr}),
                         [](const auto& kind) {
                             std::string name = kind.param.attacker;
                             std::erase(name, ' ');
                             return name;
                         });
