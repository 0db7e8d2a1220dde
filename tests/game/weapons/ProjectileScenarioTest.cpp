/*
 * Loads a shipped map on a hand-built engine, spawns a zombie and fires rounds at it through
 * automation commands, then checks its health, the projectile query, the sound and the impact
 * effect. Run answers with an empty string on success and a non-empty one on failure, which is how
 * the assertions tell the two apart. Order matters: content is registered before the scene is
 * loaded, and frames pass only where RunFrames is called.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"
#include "game/audio/Effecter.h"
#include "game/characters/Entity.h"
#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/ObjectorPooling.h"

using namespace eng;

namespace {

// Clips heard anywhere right now, by name.
std::vector<std::string> Heard(const AudioSystem& audio) {
    std::vector<AudioSystem::Playing> playing;
    audio.GetPlaying(playing);
    std::vector<std::string> names;
    for (const auto& p : playing) names.push_back(p.clip->name());
    return names;
}

}  // namespace

// The shipped rounds on a shipped map, fired through the commands as a script would.
TEST(ProjectileScenarioTest, ShippedRoundsHitASpawnedCharacterAndShowInTheQuery) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    const AudioSystem& audio = engine.AddSystem<AudioSystem>(AudioOptions{true});
    engine.AddSystem<TweenSystem>();
    RegisterContent({KEL_DATA_DIR, {}});
    SceneManager::LoadScene("Map Harbor");
    engine.RunFrames(5, 0.02f);
    ASSERT_EQ(AutomationCommands::Run("spawn", {"4", "0", "-20"}), "");
    engine.RunFrames(5, 0.02f);
    // The enemy pool is keyed by name, and its entry 0 is the character just spawned.
    auto& zombie = *ObjectorPooling::instance->pools[TypeObject::Enemies]["Zombie"][0]->GetComponent<Orvan::Kel::FPS::Entity>();
    ASSERT_EQ(zombie.currentHp, 100);

    EXPECT_EQ(AutomationCommands::Run("fire-projectile", {"1", "4", "1", "-8", "0", "0", "-60"}), "");
    AutomationJson flying;
    // Queried before another frame runs, while the bullet is still in the air.
    ASSERT_EQ(AutomationCommands::Query("projectiles", {}, flying), "");
    ASSERT_EQ(flying["flying"].size(), 1u) << flying.dump();
    EXPECT_EQ(flying["flying"][0]["id"], 1);
    EXPECT_EQ(flying["flying"][0]["velocity"][2], -60);
    EXPECT_EQ(flying["pooled"]["5"], 3) << "made ahead for the rocket too";
    // Ten frames are 0.2 s, in which 60 m/s covers the 12 m from z = -8 to the zombie at -20.
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(zombie.currentHp, 90) << "the bullet's data damage, with no shooter";
    // The round switched itself off as it hit; its impact is seen and heard on the effect.
    const auto heard = Heard(audio);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sfx_impact"), heard.end());
    ASSERT_FALSE(EffectPooling::instance->pools[3].empty());
    EXPECT_TRUE(EffectPooling::instance->pools[3][0]->GetComponent<Effecter>()->IsUsing()) << "the bullet impact";

    EXPECT_EQ(AutomationCommands::Run("fire-projectile", {"5", "4", "1", "-8", "0", "0", "-30"}), "");
    // 0.6 s at 30 m/s is 18 m, beyond the same 12 m; health then falls from 90 to 30, a blast of
    // 60.
    engine.RunFrames(30, 0.02f);
    EXPECT_EQ(zombie.currentHp, 30) << "the rocket's blast";
    AutomationJson after;
    AutomationCommands::Query("projectiles", {}, after);
    EXPECT_TRUE(after["flying"].empty());

    EXPECT_NE(AutomationCommands::Run("fire-projectile", {"99", "0", "0", "0", "0", "0", "1"}), "") << "no such number";
}
