/*
 * Runs the shipped content in a full engine, reaching it mostly through the text commands that
 * automation uses. The fixture registers the systems and content, loads a map and lets it settle;
 * the tests then spawn, damage and query, and compare the replies with the pools and entities
 * behind them. Run and Query return an empty string on success and a message otherwise. A last
 * test, outside the fixture, follows the one controller from the home screen through the maps.
 */
#include <gtest/gtest.h>

#include <vector>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/ui/ItemInventoryUI.h"

using namespace eng;
using Orvan::Kel::FPS::Entity;

namespace {

// The shipped content on the second map, driven by the automation commands as a script would.
struct SandboxScenarioTest : ::testing::Test {
    Engine engine;
    SandboxScenarioTest() {
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<AnimatorSystem>();
        // Content is registered before the load, which asks for the map by name.
        RegisterContent({KEL_DATA_DIR, {}});
        SceneManager::LoadScene("Map Harbor");
        engine.RunFrames(5, 0.02f);
    }
    // Matches the whole object name, so it depends on spawned bodies carrying their catalogue
    // title as their name.
    std::vector<Entity*> Active(const char* name) {
        std::vector<Entity*> entities, named;
        FindObjectsOfType(entities);
        for (Entity* e : entities)
            if (e->gameObject().name == name) named.push_back(e);
        return named;
    }
};

TEST_F(SandboxScenarioTest, SpawnDamageAndReuseThroughTheCommands) {
    auto* bar = Orvan::Kel::UI::ItemInventoryUI::instance.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->CurrentItemUI(), nullptr);
    EXPECT_EQ(bar->CurrentItemUI()->itemData->title, "Zombie") << "the first unlocked enemy";
    EXPECT_FALSE(bar->IsVisible()) << "closed until its button opens it";

    // With no title given, the command places the item currently selected in the bar, the Zombie
    // checked above.
    EXPECT_EQ(AutomationCommands::Run("spawn", {"0", "0", "-14"}), "");
    EXPECT_EQ(AutomationCommands::Run("spawn", {"3", "0", "-14"}), "");
    engine.RunFrames(10, 0.02f);
    ASSERT_EQ(Active("Zombie").size(), 2u);
    Entity& first = *ObjectorPooling::instance->pools[TypeObject::Enemies]["Zombie"][0]->GetComponent<Entity>();
    EXPECT_EQ(first.currentHp, 100) << "stats from the catalogue record";

    // Part of a name is enough to pick a target, and 100 damage equals the zombie's full health.
    EXPECT_EQ(AutomationCommands::Run("damage", {"Zomb", "100"}), "");
    // 100 frames of 0.02 s allow 2 s for the death to finish. Until then the body is not free for
    // reuse.
    engine.RunFrames(100, 0.02f);  // its death plays out, then it goes back to the pool
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(AutomationCommands::Run("spawn", {"6", "0", "-14"}), "");
    EXPECT_TRUE(first.gameObject().activeSelf()) << "the dead one is reused";
    EXPECT_EQ(first.currentHp, 100);
    EXPECT_EQ(ObjectorPooling::instance->pools[TypeObject::Enemies]["Zombie"].size(), 2u);

    EXPECT_NE(AutomationCommands::Run("damage", {"Dragon", "5"}), "");
}

TEST_F(SandboxScenarioTest, SpawnByTitleAndTheEntitiesQuery) {
    EXPECT_EQ(AutomationCommands::Run("spawn", {"0", "0", "-14", "Soldier"}), "");
    EXPECT_EQ(AutomationCommands::Run("spawn", {"3", "0", "-14", "Goblin"}), "");
    EXPECT_NE(AutomationCommands::Run("spawn", {"3", "0", "-14", "Dragon"}), "") << "no such catalogue item";
    engine.RunFrames(5, 0.02f);
    ASSERT_EQ(Active("Soldier").size(), 1u);
    ASSERT_EQ(Active("Goblin").size(), 1u);

    AutomationJson out;
    EXPECT_EQ(AutomationCommands::Query("entities", {}, out), "");
    // Without this flag the test would pass even if the soldier were missing from the list, since
    // the checks inside the loop would never run.
    bool soldier = false;
    for (const auto& entity : out["entities"])
        if (entity["name"] == "Soldier") {
            soldier = true;
            EXPECT_EQ(entity["title"], "Soldier");
            EXPECT_EQ(entity["team"], "Allies");
            EXPECT_EQ(entity["hp"], 150);
            EXPECT_EQ(entity["state"], "idle") << "no loud shot yet";
            EXPECT_TRUE(entity["target"].is_null());
        }
    EXPECT_TRUE(soldier);
}

}  // namespace

TEST(GameControllerLifetime, MadeOnTheHomeScreenAndKeptThroughTheMaps) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    engine.AddSystem<TweenSystem>();
    RegisterContent({KEL_DATA_DIR, {}});
    SceneManager::LoadScene("HomeScene");
    engine.RunFrames(3, 0.02f);
    // Kept as a raw pointer so each later load can be checked for the very same object, not merely
    // for some controller.
    GameController* home = GameController::instance.get();
    ASSERT_NE(home, nullptr) << "the home screen has its frame counter and the app-open cover";
    // Ends on the home screen again, since that scene also brings a controller that must give way
    // to the first.
    for (const char* map : {"Map Playground", "Map Harbor", "HomeScene"}) {
        SceneManager::LoadScene(map);
        // The count is taken after three frames, which gives the newly loaded copy time to remove
        // itself.
        engine.RunFrames(3, 0.02f);
        std::vector<GameController*> controllers;
        FindObjectsOfType(controllers);
        EXPECT_EQ(controllers.size(), 1u) << map;
        EXPECT_EQ(GameController::instance.get(), home) << "the map's own copy removes itself: " << map;
    }
}
